#include "relief/firecalcs.h"

#include "procedures/mathprocs.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_FIRESTANDARDTYPE_FIRECALCS, "API-521", "API-2000\"API-521\"NFPA-30\"")
QZ_DEFINE_LOGICAL_TYPE(QZ_DISCHARGEAREACALCTYPE_FIRECALCS, false)

void QZ_FIRECALCS::Members(MemberWalk& m) {
#include "relief/firecalcs.members"
}

void QZ_FIRECALCS::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(30, MJ_TO_GJ, 0.001);
  a(31, DEL_VL1, v(DEL_VL));
  a(32, DEL_VL2, v(DEL_VL));
  a(33, ISEXPORTEDSSMODEL, "No");
  a(34, PHASEVOLSPEC, "No");
  a(35, FRAC_MIN, 0.0001);
  a(36, INERT, "");
  a(37, CONVERGED, "No");
  a(38, NURID, 0);
  a(39, NRUTOT, 0);
  a(40, NRID, v(NURID));
  a(41, UREACTIONS, QZ_IntSetValue(1, v(NRUTOT)));
  a(42, NRTYPE, QZ_IntSetValue(1, v(NRID)));
  a(43, NURTYPE, QZ_IntSetValue(1, v(NURID)));
  a(44, DISABLEREACS, "No");
  a(45, ENVFACTOR, 1.0);
  a(46, DRAINFACTOR, 1.0);
  a(47, FACTOR, 1.0);
  a(48, INSULCREDIT, "No");
  a(49, DRAINCREDIT, "No");
  a(50, WATERSPRAYCREDIT, "No");
  a(51, PORTABLETANK, "No");
  a(52, REFRIGERATEDTANK, "No");
  a(53, ORIENTATION, "Vertical");
  a(54, H_TYPE, "Elliptical");
  a(55, DESIGNP, 1.0);
  a.fix(57, 56, DISCHARGE_COEFFICIENT, 0.975);
  a(58, T.UPPER(), v(T_MAX));
  a(59, T.LOWER(), v(T_MIN));
  a.fix(61, 60, PAMB, 1.01325);
  a(62, ZC, 1);
  for (auto& c : each(C)) a(63, Y(c), 1.0 / SizeOfSet(v(C)));
}

// Statement 1: the height that counts for the fire, the wetted area there
// and the area exposed.
void QZ_FIRECALCS::WettedArea(Walker& w) {
  auto wetted = [&](int name, int id) {
    w.call(procedure<QZProc_PWETAREAVES>(name, id), FIRELEVEL, L_TANK, D_TANK, ORIENTATION, H_TYPE,
           AWETTED);
  };
  const bool api521 = Is(v(FIRESTANDARD), "API-521");
  if (Is(v(ORIENTATION), "Horizontal")) {
    if (!api521) {
      w.eq(10, FIRELEVEL - LEVEL);
      wetted(11, 762710992);
      w.eq(12, AFIRE - max(EPS, 0.75 * AWETTED));
      return;
    }
    w.cond(3, ELEVATION > 7.62,
           [&] {
             w.eq(1, FIRELEVEL - EPS);
             wetted(2, 762712448);
             w.eq(3, AFIRE - EPS);
           },
           [&] {
             w.cond(4, ELEVATION + D_TANK <= 7.62,
                    [&] {
                      w.eq(4, FIRELEVEL - max(EPS, LEVEL));
                      wetted(5, 762709312);
                      w.eq(6, AFIRE - max(EPS, AWETTED));
                    },
                    [&] {
                      w.eq(7, FIRELEVEL - max(EPS, 7.62 - ELEVATION));
                      wetted(8, 762707520);
                      w.eq(9, AFIRE - max(EPS, AWETTED));
                    });
           });
    return;
  }
  // A vertical vessel, exposed up to the standard's height; one standing at
  // the flame source loses its bottom head unless the head is flat.
  struct Names {
    double height;
    int ifs[4];          // above, within, first and second head conditions
    int eqs[10];         // the equations in table order, wetted-area calls apart
    int ids[3];          // the three wetted-area calls
  };
  static const Names api = {7.62, {6, 7, 8, 10}, {13, 14, 16, 18, 19, 20, 21, 23, 24, 25},
                            {762707408, 762711104, 762709536}};
  static const Names other = {9.144, {12, 13, 14, 16}, {26, 27, 29, 31, 32, 33, 34, 36, 37, 38},
                              {762712784, 762708080, 762714240}};
  const Names& n = api521 ? api : other;
  const double H = n.height;
  auto head = [&](int ifName, int elliptical, int flat, int whole) {
    w.cond(ifName, ELEVATION <= EPS && notEqual("Flat", H_TYPE),
           [&] {
             if (Is(v(H_TYPE), "Elliptical"))
               w.eq(elliptical, AFIRE - max(EPS, AWETTED - 0.3450432495 * (PI * D_TANK * D_TANK)));
             else
               w.eq(flat, AFIRE - max(EPS, AWETTED - 0.5 * (PI * D_TANK * D_TANK)));
           },
           [&] { w.eq(whole, AFIRE - max(EPS, AWETTED)); });
  };
  w.cond(n.ifs[0], ELEVATION > H,
         [&] {
           w.eq(n.eqs[0], AFIRE - EPS);
           w.eq(n.eqs[1], FIRELEVEL - EPS);
           wetted(n.eqs[1] + 1, n.ids[0]);
         },
         [&] {
           w.cond(n.ifs[1], ELEVATION + LEVEL <= H,
                  [&] {
                    w.eq(n.eqs[2], FIRELEVEL - max(EPS, LEVEL));
                    wetted(n.eqs[2] + 1, n.ids[1]);
                    head(n.ifs[2], n.eqs[3], n.eqs[4], n.eqs[5]);
                  },
                  [&] {
                    w.eq(n.eqs[6], FIRELEVEL - max(EPS, H - ELEVATION));
                    wetted(n.eqs[6] + 1, n.ids[2]);
                    head(n.ifs[3], n.eqs[7], n.eqs[8], n.eqs[9]);
                  });
         });
}

// Statement 2: the credit factor and the heat load by the standard's
// correlation.
void QZ_FIRECALCS::HeatLoad(Walker& w) {
  const bool insulated = Is(v(INSULCREDIT), "Yes");
  const bool drained = Is(v(DRAINCREDIT), "Yes");
  auto power = [&](double k, double exponent) {
    return HEATLOAD - k * (FACTOR * pow(10.763910416709722 * AFIRE, exponent));
  };
  if (Is(v(FIRESTANDARD), "API-521")) {
    if (insulated)
      w.eq(39, FACTOR - ENVFACTOR);
    else
      w.eq(40, -1.0 + FACTOR);
    if (drained)
      w.eq(41, power(0.0221561718, 0.82));
    else
      w.eq(42, power(0.0363994251, 0.82));
    return;
  }
  if (Is(v(FIRESTANDARD), "API-2000")) {
    if (drained)
      w.eq(43, -0.5 + DRAINFACTOR);
    else
      w.eq(44, -1.0 + DRAINFACTOR);
    if (insulated)
      w.eq(45, FACTOR - ENVFACTOR * DRAINFACTOR);
    else
      w.eq(46, FACTOR - DRAINFACTOR);
  } else {
    const bool sprayed = Is(v(WATERSPRAYCREDIT), "Yes");
    if (Is(v(PORTABLETANK), "Yes"))
      w.eq(47, -1.0 + FACTOR);
    else if (drained && sprayed && insulated)
      w.eq(48, -0.15 + FACTOR);
    else if (drained && sprayed)
      w.eq(49, -0.3 + FACTOR);
    else
      w.cond(27, equal("Yes", DRAINCREDIT) && AFIRE > 18.580606, [&] { w.eq(50, -0.5 + FACTOR); },
             [&] {
               if (insulated)
                 w.eq(51, -0.3 + FACTOR);
               else
                 w.eq(52, -1.0 + FACTOR);
             });
  }
  // The heat load over the area breakpoints.
  w.cond(29, AFIRE <= 18.580608,
         [&] { w.eq(53, HEATLOAD - 0.2271305223166002 * (FACTOR * AFIRE)); },
         [&] {
           w.cond(30, AFIRE <= 92.90304, [&] { w.eq(54, power(0.21027262094000002, 0.566)); },
                  [&] {
                    w.cond(31, AFIRE <= 260.128512,
                           [&] { w.eq(55, power(1.01644075772, 0.338)); },
                           [&] {
                             w.cond(32,
                                    equal("Yes", REFRIGERATEDTANK) ||
                                        (equal("No", REFRIGERATEDTANK) && DESIGNP > 1.0821976),
                                    [&] { w.eq(56, power(0.0221561718, 0.82)); },
                                    [&] {
                                      w.eq(57, HEATLOAD - 1.01644075772 *
                                                              (FACTOR * pow(2800, 0.338)));
                                    });
                           });
                  });
         });
}

void QZ_FIRECALCS::Equations(Walker& w) {
  w.statement(1, [&] { WettedArea(w); });
  w.statement(2, [&] { HeatLoad(w); });
}

QZ_DEFINE_MODEL(FIRECALCS, "Model FIRECALCS\tV11")
