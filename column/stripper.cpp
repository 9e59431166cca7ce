#include "column/stripper.h"

#include "frame/describe.h"

void QZ_STRIPPER::Members(MemberWalk& m) {
#include "column/stripper.members"
}

int QZ_STRIPPER::Reboiler() { return Is(v(REBOILERTYPE), "None") ? 0 : 1; }

QZ_IntSetValue QZ_STRIPPER::InnerStages() {
  QZ_IntSetValue ends(1, 2);
  ends += QZ_IntSetValue(v(NSTAGE), v(NSTAGE));
  QZ_IntSetValue inner(1, 0);
  inner += v(STAGES);
  inner -= ends;
  return inner;
}

void QZ_STRIPPER::Assignments(Assigner& a) {
  a(13, PDRIVEN, v(GLOBALPDRIVEN));
  a(14, NSTAGE, 3);
  a(15, LIQUIDHEADRB, v(GLOBALLIQHEAD));
  a(16, FLOOD_CALC, "No");
  a(17, REBOILERTYPE, "None");
  a(18, STAGES, QZ_IntSetValue(1, v(NSTAGE) - Reboiler()));
  for (auto& i : each(QZ_IntSetValue(1, v(NSTAGE)))) a(19, STAGETEMP(i).UPPER(), v(T_MAX));
  for (auto& i : each(QZ_IntSetValue(1, v(NSTAGE)))) a(20, STAGETEMP(i).LOWER(), v(T_MIN));
  a(21, LIQRETURNSTAGE, 0);
  a.fix(22, 23, BACKFLOW_C0, 0.01);
  a(24, BACKFLOW_DP, 0);
  a(25, STEAMSTRIPPER, "Yes");
  a(26, P_DROP, 0.0);
  a(27, P_DROP.SPEC(), QZ_Fixed);
  a(28, PRODPHASEB, "L");
  for (auto& i : each(STAGES)) a(29, STAGE(i).FLOOD_CALC, v(FLOOD_CALC));
  for (auto& i : each(STAGES)) a(30, STAGE(i).PACK_FLOOD_CALC_METH, v(PACK_FLOOD_CALC_METH));
  for (auto& i : each(STAGES)) a(31, STAGE(i).TRAY_FLOOD_CALC_METH, v(TRAY_FLOOD_CALC_METH));

  // The wiring: feed on the top stage, steam and bottoms at the bottom
  // position, liquid down and vapour up between neighbouring positions.
  const int n = v(NSTAGE);
  const bool reboiler = Reboiler() == 1;
  for (auto& s : each(IN_SF.ConnectionSet())) a.connect(32, IN_SF.CONNECTION(s), STAGE(1).FON);
  if (!reboiler) a.connect(33, IN_STEAM, STAGE(n).FON);
  if (v(OUT_OVERHEAD.ISCONNECTED)) a.connect(34, STAGE(1).VAPDRAW, OUT_OVERHEAD);
  for (auto& s : each(OUT_RELIEF.ConnectionSet()))
    if (v(OUT_RELIEF.CONNECTION(s).ISCONNECTED))
      a.connect(35, STAGE(1).RELIEF, OUT_RELIEF.CONNECTION(s));
  if (!reboiler) a.connect(36, STAGE(n).LIQDRAW, OUT_B);
  if (reboiler) a.connect(37, REBOILER(1).OUT_B, OUT_B);
  if (v(IN_RHS.ISCONNECTED) && !reboiler) a.connect(38, IN_RHS, STAGE(n).IN_HS);
  if (v(IN_RHS.ISCONNECTED) && reboiler) a.connect(39, IN_RHS, REBOILER(1).IN_HS);
  if (v(OUT_RHS.ISCONNECTED) && !reboiler) a.connect(40, STAGE(n).OUT_HS, OUT_RHS);
  if (v(OUT_RHS.ISCONNECTED) && reboiler) a.connect(41, REBOILER(1).OUT_HS, OUT_RHS);
  if (n > 2) a.connect(42, STAGE(2).OUT_VAP, STAGE(1).IN_VAP);
  if (n > 2) a.connect(43, STAGE(1).OUT_LIQ, STAGE(2).IN_LIQ);
  for (auto& i : each(InnerStages())) {
    a.connect(44, STAGE(v(i) - 1).OUT_LIQ, STAGE(i).IN_LIQ);
    a.connect(45, STAGE(i).OUT_VAP, STAGE(v(i) - 1).IN_VAP);
  }
  if (!reboiler) a.connect(46, STAGE(n - 1).OUT_LIQ, STAGE(n).IN_LIQ);
  if (!reboiler) a.connect(47, STAGE(n).OUT_VAP, STAGE(n - 1).IN_VAP);
  if (reboiler) a.connect(48, STAGE(n - 1).OUT_LIQ, REBOILER(1).IN_LIQ);
  if (reboiler) a.connect(49, REBOILER(1).OUT_VAP, STAGE(n - 1).IN_VAP);

  // The heating medium is specified here; the reboiler takes it from the
  // stripper's own variables.
  a(50, K_THERMO.SPEC(), QZ_Fixed);
  a(51, QREBR, 0.0);
  a(52, QREBR.SPEC(), QZ_Fixed);
  a(53, TMEDREB.SPEC(), QZ_Fixed);
  a(54, TMEDREB.UPPER(), v(T_MAX));
  a(55, TMEDREB.LOWER(), v(T_MIN));
  a(56, TMED_INREB.SPEC(), QZ_Fixed);
  a(57, TMED_INREB.UPPER(), v(T_MAX));
  a(58, TMED_INREB.LOWER(), v(T_MIN));
  a(59, TMED_OUTREB.SPEC(), QZ_Free);
  a(60, FL_MEDREB.SPEC(), QZ_Fixed);
  a(61, MASS_MEDREB.SPEC(), QZ_Fixed);
  if (reboiler) {
    const char* heat = v(REBOILER(1).HEATOPT);
    if (Is(heat, "Constant duty")) {
      a(62, REBOILER(1).QR.SPEC(), QZ_Free);
    } else if (Is(heat, "Constant temperature")) {
      a(63, REBOILER(1).TMED.SPEC(), QZ_Free);
    } else if (Is(heat, "LMTD")) {
      a(64, REBOILER(1).TMED_IN.SPEC(), QZ_Free);
      a(65, REBOILER(1).FL_MED.SPEC(), QZ_Free);
    } else if (Is(heat, "Dynamic")) {
      a(66, REBOILER(1).TMED_IN.SPEC(), QZ_Free);
      a(67, REBOILER(1).FL_MED.SPEC(), QZ_Free);
      a(68, REBOILER(1).MASS_MED.SPEC(), QZ_Free);
    }
  }
  a(69, TREB.UPPER(), v(T_MAX));
  a(70, TREB.LOWER(), v(T_MIN));
  if (reboiler) a(71, REBOILER(1).LIQUIDHEAD, v(LIQUIDHEADRB));
  else a(72, STAGE(n).LIQUIDHEAD, v(LIQUIDHEADRB));
}

void QZ_STRIPPER::Equations(Walker& w) {
  const int n = v(NSTAGE);
  const int r = Reboiler();

  // The joins the assignments made.
  w.statement(1, [&] {
    for (auto& s : each(IN_SF.ConnectionSet())) w.connect("fon0", IN_SF.CONNECTION(s), STAGE(1).FON);
  });
  w.statement(2, [&] {
    if (!r) w.connect("steam0", IN_STEAM, STAGE(n).FON);
  });
  w.statement(3, [&] {
    if (v(OUT_OVERHEAD.ISCONNECTED)) w.connect("ovhd0", STAGE(1).VAPDRAW, OUT_OVERHEAD);
  });
  w.statement(4, [&] {
    for (auto& s : each(OUT_RELIEF.ConnectionSet()))
      if (v(OUT_RELIEF.CONNECTION(s).ISCONNECTED))
        w.connect("QZ_Connect1", STAGE(1).RELIEF, OUT_RELIEF.CONNECTION(s));
  });
  w.statement(5, [&] {
    if (!r) w.connect("QZ_Connect1", STAGE(n).LIQDRAW, OUT_B);
    else w.connect("bot0", REBOILER(1).OUT_B, OUT_B);
  });
  w.statement(6, [&] {
    if (!v(IN_RHS.ISCONNECTED)) return;
    if (!r) w.connect("QZ_Connect1", IN_RHS, STAGE(n).IN_HS);
    else w.connect("hfr0", IN_RHS, REBOILER(1).IN_HS);
  });
  w.statement(7, [&] {
    if (!v(OUT_RHS.ISCONNECTED)) return;
    if (!r) w.connect("QZ_Connect1", STAGE(n).OUT_HS, OUT_RHS);
    else w.connect("hpr0", REBOILER(1).OUT_HS, OUT_RHS);
  });
  w.statement(8, [&] {
    if (n <= 2) return;
    w.connect("QZ_Connect1", STAGE(2).OUT_VAP, STAGE(1).IN_VAP);
    w.connect("QZ_Connect2", STAGE(1).OUT_LIQ, STAGE(2).IN_LIQ);
  });
  w.statement(9, [&] {
    for (auto& i : each(InnerStages())) {
      w.connect("QZ_Connect2", STAGE(v(i) - 1).OUT_LIQ, STAGE(i).IN_LIQ);
      w.connect("QZ_Connect3", STAGE(i).OUT_VAP, STAGE(v(i) - 1).IN_VAP);
    }
  });
  w.statement(10, [&] {
    if (!r) {
      w.connect("QZ_Connect1", STAGE(n - 1).OUT_LIQ, STAGE(n).IN_LIQ);
      w.connect("QZ_Connect2", STAGE(n).OUT_VAP, STAGE(n - 1).IN_VAP);
    } else {
      w.connect("QZ_Connect1", STAGE(n - 1).OUT_LIQ, REBOILER(1).IN_LIQ);
      w.connect("QZ_Connect2", REBOILER(1).OUT_VAP, STAGE(n - 1).IN_VAP);
    }
  });

  // The reboiler's duty and the heating medium by its heating option.
  w.statement(11, [&] {
    if (!r) return;
    w.eq(1, QREB - REBOILER(1).Q);
    const char* heat = v(REBOILER(1).HEATOPT);
    if (Is(heat, "Constant duty")) {
      w.eq(2, QREBR - REBOILER(1).QR);
    } else if (Is(heat, "Constant temperature")) {
      w.eq(3, TMEDREB - REBOILER(1).TMED);
    } else if (Is(heat, "LMTD")) {
      w.eq(4, TMED_INREB - REBOILER(1).TMED_IN);
      w.eq(5, TMED_OUTREB - REBOILER(1).TMED_OUT);
      w.eq(6, FL_MEDREB - REBOILER(1).FL_MED);
    } else if (Is(heat, "Dynamic")) {
      w.eq(7, TMED_INREB - REBOILER(1).TMED_IN);
      w.eq(8, TMED_OUTREB - REBOILER(1).TMED_OUT);
      w.eq(9, FL_MEDREB - REBOILER(1).FL_MED);
      w.eq(10, MASS_MEDREB - REBOILER(1).MASS_MED);
    }
  });
  w.statement(12, [&] {
    if (!r) return;
    w.eq(11, TREB - REBOILER(1).T);
    w.eq(12, FVREB - REBOILER(1).OUT_VAP.F);
  });

  // The vapour leaving each position enters the one above.
  w.statement(13, [&] {
    for (auto& i : each(InnerStages())) {
      w.eq(13, STAGE(v(i) - 1).FV_INP - STAGE(i).FV_OUT);
      w.eq(14, STAGE(v(i) - 1).RHOVIN - STAGE(i).RHOV);
      w.eq(15, STAGE(v(i) - 1).MWVIN - STAGE(i).MWV);
    }
  });
  w.statement(14, [&] {
    if (n <= 2) return;
    w.eq(16, STAGE(1).FV_INP - STAGE(2).FV_OUT);
    w.eq(17, STAGE(1).RHOVIN - STAGE(2).RHOV);
    w.eq(18, STAGE(1).MWVIN - STAGE(2).MWV);
  });
  w.statement(15, [&] {
    if (!r) {
      w.eq(19, STAGE(n - 1).FV_INP - STAGE(n).FV_OUT);
      w.eq(20, STAGE(n - 1).RHOVIN - STAGE(n).RHOV);
      w.eq(21, STAGE(n - 1).MWVIN - STAGE(n).MWV);
    } else {
      w.eq(22, STAGE(n - 1).FV_INP - REBOILER(1).FV_OUT);
      w.eq(23, STAGE(n - 1).RHOVIN - REBOILER(1).RHOV);
      w.eq(24, STAGE(n - 1).MWVIN - REBOILER(1).MWV);
    }
  });

  // Steam enters the bottom stage at its pressure plus the feed drop.
  w.statement(16, [&] {
    if (v(PDRIVEN)) w.eq(25, STAGE(n - r).P + (P_DROP - IN_STEAM.P));
  });

  // The profiles: the reboiler at the bottom position, each stage at its own.
  w.statement(17, [&] {
    if (!r) return;
    w.eq(26, STAGETEMP(n) - REBOILER(1).T);
    w.eq(27, STAGEPRES(n) - REBOILER(1).P);
  });
  w.statement(18, [&] {
    for (auto& i : each(STAGES)) {
      w.eq(28, STAGETEMP(i) - STAGE(i).T);
      w.eq(29, STAGEPRES(i) - STAGE(i).P);
    }
  });
}

QZ_DEFINE_MODEL(STRIPPER, "Model STRIPPER\tV11")
