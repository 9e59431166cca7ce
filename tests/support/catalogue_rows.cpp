// The catalogue's rows: each the arguments of `qzhost show` for one
// configuration. A new model type adds a row for each of its configurations
// whose equations differ (each option branch, each calling block type).

#include "tests/support/catalogue.h"

namespace qztest {

const std::vector<std::string>& Catalogue() {
  static const std::vector<std::string> rows = {
      // Frame and small models.
      "PSV_SIMPLE",
      "PSV_SIMPLE --set EPS=0.001 --set AREA_RATIO=0.5",
      "INLETMIXER --components A,B --connect IN_F=S1,S2,S3",
      "INLETMIXER --components A,B",
      "INLETMIXERFWD --components A,B --connect IN_F=S1,S2",
      "INLETMIXERFWD --components A,B --connect IN_F=S1 --set PDRIVEN=true",
      "MATERIALSTREAMKDX --components A,B --connect IN_F --connect OUT_P",
      "MATERIALSTREAMKDX --components A --connect IN_F",
      "CUSTOMREACTION --components A,B,C --set NR=2",
      "PIPEFITTINGS --enclosing",
      "PIPEFITTINGS --enclosing --set FITCONNECT=Screwed",
      // Flooding and rate-law sub-models.
      "TRAY_FLOOD --enclosing",
      "TRAY_FLOOD --enclosing --set FLOOD_CALC_METH=Kister-Haas",
      "PACK_FLOOD --enclosing --components A,Water",
      "PACK_FLOOD --enclosing --components A,Water --set CALC_RHOM_H2O=Yes",
      "PACK_FLOOD --enclosing --components A,Water --set FLOOD_CALC_METH=Kister-Gill",
      "POWERLAW --components A,B --set NR=2",
      "POWERLAW --components A,Water --set NR=1 --list-option KBASE=1",
      "POWERLAW --enclosing --components A,B --set NR=2 --list-option KBASE=1",
      "USERREACTION --unlinked --components A,B --set NR=2",
      "USERREACTION --enclosing --components A,B --set MODTYPE=KOLDEX",
      "USERREACTION --enclosing --components A,B --set MODTYPE=TUBAX --set NR=2",
      "USERREACTION --enclosing --components A,B --set MODTYPE=KELDOR --set NR=1 --list-option KBASE=1",
      "USERREACTION --enclosing --components A,B,C --set MODTYPE=VATRIX --set NR=2 --set VALIDPHASES=Vapor-Liquid",
      "USERREACTION --enclosing --components A,B,C --set MODTYPE=VATRIX --set DOFLASH=true --set NR=1",
      // The column stage.
      "STAGE --components A,B",
      "STAGE --components A,B --set FLOOD_CALC=Yes --set EFFTYPE=Murphree --set NSTAGE=1 --set ONS=F1,F2 --connect FON=F1,F2",
      "STAGE --components A,B,C --set VALIDPHASES=Vapor-Liquid-Liquid --set SCOPT=Reflux --set EVALUATEMASSFRACTIONS=Yes --set NR=1 --set RTYPE=USERREACTION",
      "STAGE --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set DECONE=1 --set REVERSEFLOW=true --set NHYPASS=7 --set FLOOD_CALC=Yes",
      "STAGE --components A,B --set TRUECOMPS=Yes --set ISEXTERNAL=true --connect OUT_VD --connect OUT_LD --set NHYPASS=3 --set EQHEATCAP=Yes --set LIQUIDHEAD=Yes",
      "STAGE --components A,B --connect FAB=A1,A2 --connect FON=F1 --set ONS=F1 --connect LIQDRAW=D1 --connect VAPDRAW=V1 --connect LIQ1DRAW=L1 --connect LIQ2DRAW=L2 --connect RELIEF=R1 --set NR=1 --set RTYPE=USER --set VALIDPHASES=Vapor-Liquid-Liquid --set STAGENUMBER=2 --set REVERSEFLOW=true",
      "STAGE --components A,B --set NR=1 --set POW(1).NR=1",
      "STAGEKIV --enclosing --components A,B",
      "STAGEKIV --enclosing --components A,B --set THERMALEFFTYPE=Vapor --set EVALUATEMASSFRACTIONS=Yes --set EFFTYPE=Murphree --connect FON=F1 --set ONS=F1 --connect RELIEF=R1",
      "STAGEKIV --enclosing --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set THERMALEFFTYPE=Liquid --set EVALUATEMASSFRACTIONS=Yes --set EFFTYPE=Murphree --connect FAB=F1 --set STAGENUMBER=2 --set REVERSEFLOW=true",
      "STAGEKIV --enclosing --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --connect FAB=F1,F2 --set STAGENUMBER=2 --set NHYPASS=7 --set FLOOD_CALC=Yes --connect VAPDRAW=V1 --connect IN_HS=H1",
      "STAGEKIV --enclosing --components A,B --connect FAB=F1 --set REVERSEFLOW=true --set NHYPASS=3",
      "STAGEKIV --enclosing --components A,B --set NHYPASS=5 --set HEATOPT=LMTD --connect OUT_HS --set ENVHTTRANS=Yes --set STAGENUMBER=3",
      "STAGEKIV --enclosing --components A,B --set NHYPASS=2 --set TOTALLIQDRAW=Yes --set VALIDPHASES=Vapor-Liquid-FreeWater --connect OUT_HS --connect IN_HS=H1 --set ENVHTTRANS=Yes --set H_TYPE=Hemispherical",
      "STAGEKIV --enclosing --components A,B --connect FAB=F1 --connect FON=G1 --set ONS=G1 --connect LIQDRAW=D1 --connect VAPDRAW=V1 --connect OUT_WD --connect RELIEF=R1 --set STAGENUMBER=2 --set VALIDPHASES=Vapor-Liquid-FreeWater --set FEEDVALIDPHASES=Vapor-Liquid-FreeWater",
      // The column's condenser.
      "CONDENSER --components A,B",
      "CONDENSER --components A,B --set TRUECOMPS=Yes --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes --connect IN_HS=H1",
      "CONDENSER --components A,B,C --set VALIDPHASES=Vapor-Liquid-Liquid --set HEATOPT=LMTD --set HTCBASIS=Mole --connect FON=F1,F2",
      "CONDENSER --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set HEATOPT=Evaporating --set ISEXTERNAL=true --connect OUT_CHS --set GLOBALPDRIVEN=true --connect FON=F1",
      // Compressor and pump curves, the compression path, the cooler.
      "COMPRPERFCURVE --enclosing",
      "COMPRPERFCURVE --enclosing --set FLOWVAR=Mass-Flow --set PERFVAR=Power --set EXTRAPOLATEFANL=No",
      "COMPRPERFCURVE --enclosing --set FLOWVAR=Vol-Flow/N --set PERFVAR=Head-Coef --set EFFVAR=Polytropic",
      "COMPRPERFCURVE --enclosing --set FLOWVAR=Flow-Coeff --set PERFVAR=Head-Coef --set CURVEFORMAT=Polynomials --set NCURVE=2",
      "COMPRINTEGRATION --enclosing --components A,B,C --set VALIDPHASES=Vapor-Liquid",
      "COMPRINTEGRATION --enclosing --components A,B --set VALIDPHASES=Vapor-Only",
      "COMPRINTEGRATION --enclosing --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set NINTERVALS=2",
      "PUMPPERFCURVE --enclosing",
      "PUMPPERFCURVE --enclosing --set FLOWVAR=Mass-Flow --set PERFVAR=Dis-Pressure --set PDRIVEN=true",
      "PUMPPERFCURVE --enclosing --set FLOWVAR=Flow-Coef --set PERFVAR=Head-Coef --set EXTRAPOLATEAFFL=Yes",
      "TRIVOXCOOLER --unlinked --components A,B,C --connect IN_F=S1,S2",
      "TRIVOXCOOLER --unlinked --components A,B --connect IN_F=S1 --connect OUT_LK --set VALIDPHASES=Vapor-Liquid-Liquid --set PRESOPT=Calculated",
      "TRIVOXCOOLER --unlinked --components A,B --connect IN_F=S1,S2 --connect IN_HS=H1 --set VALIDPHASES=Vapor-Only",
      // Pipes: the pressure-gradient calculator, the lumped and the discretised pipe.
      "PIPEPRESCALC --enclosing",
      "PIPEPRESCALC --enclosing --set VALIDPHASES=Vapor-Only --set HLDTYP=Slack",
      "PIPEPRESCALC --enclosing --set VALIDPHASES=Liquid-Only --set BLOCKVERSION=20",
      "PIPEPRESCALC --enclosing --set VALIDPHASES=Liquid-Liquid --set HLDTYP=Beggs-Brill",
      "PIPE_CDP --components A,B --set VALIDPHASES=Vapor-Only",
      "PIPE_CDP --components A,B --set VALIDPHASES=Liquid-Only --set HTOPT=Thermal --set HTSPEC=Yes",
      "PIPE_CDP --components A,B --set HTOPT=Thermal --set HFLUX=Yes",
      "PIPE_CDP --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set HTOPT=Thermal --set HTSPEC=Yes --set HFLUX=Yes",
      "PIPE_CDP --components A,B --set VALIDPHASES=Liquid-Liquid",
      "PIPE_INT --components A,B --set NPTS=2 --set VALIDPHASES=Vapor-Only",
      "PIPE_INT --components A,B --set NPTS=2 --set VALIDPHASES=Liquid-Only --set HTOPT=Thermal --set HTSPEC=Yes",
      "PIPE_INT --components A,B --set NPTS=2 --set HTOPT=Thermal --set HFLUX=Yes",
      "PIPE_INT --components A,B --set NPTS=3 --set VALIDPHASES=Vapor-Liquid-Liquid --set HTOPT=Thermal --set HTSPEC=Yes --set HFLUX=Yes",
      "PIPE_INT --components A,B --set NPTS=2 --set VALIDPHASES=Liquid-Liquid",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3 --set INITIALIZE=No --set MOMTYPE=Dynamic --set MOMCALC=Homogeneous",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3 --set INITIALIZE=No --set GLOBALRFLOW=true --set PDRIVEN=true --set MOMTYPE=Dynamic",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3 --set INITIALIZE=Stage3 --set GLOBALRFLOW=true --set PDRIVEN=true --set VALIDPHASES=Liquid-Only --set HTOPT=Thermal --set HTSPEC=Yes --set EQHEATCAP=Yes",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=2 --set INITIALIZE=No --set VALIDPHASES=Liquid-FreeWater --set HTOPT=Thermal --set HFLUX=Yes",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=2 --set INITIALIZE=No --set VALIDPHASES=Vapor-Liquid-Liquid --set HTOPT=Thermal --set HTSPEC=Yes --set HFLUX=Yes --set EQHEATCAP=Yes",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3 --set INITIALIZE=Stage1 --set GLOBALRFLOW=true --set PDRIVEN=true",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=3 --set INITIALIZE=Stage2 --set VALIDPHASES=Vapor-Only",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=1 --set INITIALIZE=No --set FITCALC=Yes",
      // The distributed domain and the variable over it, every method.
      "DOMAINREV",
      "DOMAINREV --method OCFE4 --sections 3",
      "LENGTHDOMAINREV --method CFD4 --lengths 0.5,0.5,1",
      "DISTRIBUTION1DREV --method BFD1 --sections 3",
      "DISTRIBUTION1DREV --method BFD2 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method FFD1 --sections 2",
      "DISTRIBUTION1DREV --method FFD2 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method CFD2 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method CFD4 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method UBFD4 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method OCFE2 --sections 2 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2",
      "DISTRIBUTION1DREV --method OCFE3 --lengths 0.3,0.7 --set INTEGRALS=idx",
      "DISTRIBUTION1DREV --method OCFE4 --lengths 0.2,0.8 --set XDOMAIN.HIGHESTORDERDERIVATIVE=2 --set XDOMAIN.USESMOOTHING=No",
      // Relief flow methods and the specific-volume fit, per flash choice.
      "PSV_SPECVOLC --components A,B,C",
      "PSV_SPECVOLC --components A,B --set TRUECOMPS=Yes",
      "PSV_SPECVOLC --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_SPECVOLC --components A,B --set VALIDPHASES=Vapor-Only",
      "PSV_HFF --components A,B",
      "PSV_HFF --components A,B --set TRUECOMPS=Yes --set POLYMERPROP=Yes --set SEGMENTS=S1",
      "PSV_HFF --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_HFF --components A,B --set POLYMERPROP=Yes --set SEGMENTS=S1 --set INITIALIZE=Stage1",
      "PSV_HFF --components A --set VALIDPHASES=Vapor-Only",
      "PSV_SW --components A,B",
      "PSV_SW --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_SW --components A --set VALIDPHASES=Vapor-Only",
      "PSV_SW --components A --set VALIDPHASES=Liquid-Only",
      "PSV_HEMS --components A,B",
      "PSV_HEMS --components A,B --set TRUECOMPS=Yes",
      "PSV_HEMS --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_HEMS --components A --set VALIDPHASES=Vapor-Only",
      "PSV_VAP --components A,B",
      "PSV_SUBCOOLED --components A,B",
      "PSV_HEMD --components A,B",
      "PSV_HEMD --components A,B --set TRUECOMPS=Yes --set INITIALIZE=Stage1",
      "PSV_HEMD --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_DIENER --components A,B",
      "PSV_DIENER --components A,B --set TRUECOMPS=Yes --set CONSTANTSIGMA=Yes",
      "PSV_DIENER --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1,S2",
      "PSV_DIENER --components A --set VALIDPHASES=Vapor-Only --set POLYMERPROP=Yes --set SEGMENTS=S1",
      "PSV_BASE --components A,B,C",
      "PSV_BASE --components A,B,N2 --set VALIDPHASES=Vapor-Only --set INLETSTAGPRESSURE=No --set FLOW_CALC=Schmidt-Westphal",
      "PSV_BASE --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set INLETSTAGPRESSURE=No --set FLOW_CALC=Diener --set POLYMER_IN_FEED=Yes --list-option SEGMENTS=S1,S2",
      "PSV_BASE --components A,B --set INLETSTAGPRESSURE=No --set FLOW_CALC=Diener --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "PSV_BASE --components A,B --set VALIDPHASES=Liquid-Only --set INLETSTAGPRESSURE=No --set FLOW_CALC=Leung-Grolmes --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "FIRECALCS --components A",
      "FIRECALCS --components A --set FIRESTANDARD=API-2000 --set ORIENTATION=Horizontal",
      "FIRECALCS --components A --set FIRESTANDARD=NFPA-30 --set H_TYPE=Flat",
      "BBH --enclosing",
      "BBH --enclosing --set THETA=-0.5",
      "VALTYPE --enclosing",
      "VALTYPE --enclosing --set CHAR_EQN=USRTAB --set NPTS=3",
      "VALTYPE --enclosing --set BLOCKVERSION=20 --set XT_DAT=Yes --set FL_DAT=Yes --set CHAR_EQN=EQUAL-PERCENTAGE",
      "PSV_SUBCOOLED --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1",
      // The reactor vessel: each reactor type, the feed's sub-model of a
      // plug flow with several feeds, true components, CI and NC solids.
      "REACTORBASE2 --components A,B",
      "REACTORBASE2 --components A,B --connect IN_F=S1,S2 --set RTYPE=PFR --set VALIDPHASES=Solid-Only",
      "REACTORBASE2 --components A,B --connect IN_F=S1 --set RTYPE=CSTR --set VALIDPHASES=Vapor-Liquid-Liquid --set HEATOPT=LMTD",
      "REACTORBASE2 --components A,B --set RTYPE=CSTR --set VALIDPHASES=Vapor-Liquid --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "REACTORBASE2 --components A,B --connect IN_F=S1 --set RTYPE=CSTR --set VALIDPHASES=Liquid-Only --set SOLIDSPRESENT=Yes --set GLOBALSTREAMCLASS=MIXCIPSD --set NINTERVALSCI=2",
      "REACTORBASE2 --components A,B --connect IN_F=S1 --set RTYPE=CSTR --set VALIDPHASES=Liquid-Only --set SOLIDSPRESENT=Yes --set GLOBALSTREAMCLASS=MIXNCPSD --set NINTERVALSNC=2 --set PROXANALCOMPS=NC1 --set ULTANALCOMPS=NC1 --set SULFANALCOMPS=NC1",
      // The pipe-network tee mixer: each phase choice, reverse flow, polymer
      // from one feed or both, with and without catalyst sites, catalyst alone.
      "TEEMIXER --components A,B,C",
      "TEEMIXER --components A,B --set GLOBALRFLOW=true --set PDRIVEN=true",
      "TEEMIXER --components A,B --set GLOBALPDRIVEN=true --set VALIDPHASES=Vapor-Only",
      "TEEMIXER --components A,B --set VALIDPHASES=Liquid-Only",
      "TEEMIXER --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set GLOBALRFLOW=true --set PDRIVEN=true",
      "TEEMIXER --components A,PE --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option POLY-ATT=ZMOM,SMOM,LCB,SFLOW --set POLYMER_IN_FEED=Yes --set DISTRIBUTION=On --set NPTSMWD=10 --set UPPER=1000",
      "TEEMIXER --components A,PE --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option POLY-ATT=ZMOM,LCB,SFLOW --set POLYMER_IN_FEED=Yes --set POLYMER_IN_LEG=Yes --set DISTRIBUTION=On --set NPTSMWD=4 --set UPPER=100 --set VALIDPHASES=Vapor-Only",
      "TEEMIXER --components A,PE,CAT --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option CATALYST=CAT --list-option SITES=2 --list-option POLY-ATT=ZMOM,SZMOM,SSFLOW,SSMOM --list-option CATA-ATT=CDSFLOW,CISFLOW --set POLYMER_IN_LEG=Yes --set CATALYST_IN_LEG=Yes --set VALIDPHASES=Liquid-Only",
      "TEEMIXER --components A,PE,CAT --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option CATALYST=CAT --list-option SITES=2 --list-option POLY-ATT=SZMOM,SSFLOW --list-option CATA-ATT=CDSFLOW,CISFLOW --set POLYMER_IN_FEED=Yes --set POLYMER_IN_LEG=Yes --set CATALYST_IN_FEED=Yes --set CATALYST_IN_LEG=Yes --set VALIDPHASES=Vapor-Liquid-Liquid",
      "TEEMIXER --components A,CAT --list-option CATALYST=CAT --list-option SITES=2 --list-option CATA-ATT=CDSFLOW,CISFLOW --set CATALYST_IN_FEED=Yes",
      "TEEMIXER --components A,CAT --list-option CATALYST=CAT --list-option SITES=1 --list-option CATA-ATT=CDSFLOW,CISFLOW --set CATALYST_IN_FEED=Yes --set CATALYST_IN_LEG=Yes",
      // The simple reactor vessel: each reactor type and heat option.
      "REACTORBASE --components A,B",
      "REACTORBASE --components A,B --connect IN_F=S1 --set RTYPE=CSTR --set VALIDPHASES=Vapor-Liquid --set HEATOPT=LMTD",
      "REACTORBASE --components A,B --connect IN_F=S1,S2 --set RTYPE=PFR --set VALIDPHASES=Vapor-Liquid-Liquid --set HEATOPT=Dynamic",
      // The adsorption kinetics, with and without the enthalpy basis.
      "LHHW --components A,B --set NR=2 --set NTERM=3 --list-option KBASE=1",
      "LHHW --components A,B --set NR=1 --set NTERM=0 --list-option KBASE=2",
      // The plug flow's coolant stream cells and user kinetics.
      "TUBAX_COOLANT --components A,B --set NPTS=2 --set CTYPE=Co-Cool --set CVALIDPHASES=Vapor-Liquid --connect IN_C --connect OUT_C",
      "TUBAX_COOLANT --components A,B --set NPTS=3 --set CTYPE=Counter-Cool --set TEMPDIFFMODEL=LMTD --set CVALIDPHASES=Vapor-Liquid-Liquid --connect IN_C --connect OUT_C",
      "TUBAX_USERREACTION --components A,B --set NR=1 --set DOFLASH=true",
      "TUBAX_USERREACTION --components A,B --set NR=2 --set VALIDPHASES=Vapor-Liquid-Liquid --set NBREL=2",
      // The plug flow's coolant temperatures and cell duties.
      "TUBAX_TCOOL1 --components A,B --set NPTS=3 --set CTYPE=TCool-Spec",
      "TUBAX_TCOOL1 --components A,B --set NPTS=2 --set CTYPE=TCool-Prof --set USERQ_FLUX=Yes --set FEEDIDX=2",
      "TUBAX_TCOOL --set NPTS=5",
      // The plug flow's distributed coolant side and its domain, section and
      // distribution types.
      "TUBAX_COOLANT1 --components A,B --set CTYPE=Counter-Cool --connect IN_C --connect OUT_C",
      "TUBAX_COOLANT1 --components A,B --set CTYPE=Co-Cool --set CVALIDPHASES=Vapor-Only --connect IN_C --connect OUT_C",
      "QZ_VSECTION",
      "QZ_VXLEN_TUBAX_COOLANT1",
      "QZ_VP_TUBAX_COOLANT1 --method BFD1",
      "QZ_VH_TUBAX_COOLANT1 --method BFD1",
      "QZ_VFH_TUBAX_COOLANT1 --method BFD1",
      "QZ_VFC_TUBAX_COOLANT1 --method BFD1",
      // The Ziegler-Natta structure alone, and the kinetics in the polymer
      // kinetics block's stand-in with every reaction and role in use.
      "ZNGLOBAL --components A,B,C --list-option SITES=2",
      "FRGLOBAL --components A,B",
      "FRGLOBAL2 --components A,B --set NGEL=2",
      "ZIEGLERNATTA4 --enclosing --components A,B,C",
      "ZIEGLERNATTA4 --enclosing --components C1,CC,M,H,X,PC,S,G,D,B,P --list-option SITES=1 "
      "--list-option POLYMER=P --list-option SEGMENTS=SM,TD "
      "--list-option POLY-ATT=SZMOM,SSMOM,LSSMOM,STMOM,SATFLOW,SLCB,LSEFLOW,LSSFLOW,SSFLOW,SMOM "
      "--list-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW --set DISTRIBUTION=On "
      "--set ZN.CATALYST(1)=C1 --set ZN.NCOCAT=1 --set ZN.COCATALYST(1)=CC "
      "--set ZN.MONOMER(1)=M --set ZN.NH2=1 --set ZN.HYDROGEN(1)=H --set ZN.NPOI=1 "
      "--set ZN.POISON(1)=X --set ZN.NPRECAT=1 --set ZN.PRECATALYST(1)=PC --set ZN.NSOL=1 "
      "--set ZN.SOLVENT(1)=S --set ZN.NAG=1 --set ZN.AGENT(1)=G --set ZN.NDONOR=1 "
      "--set ZN.DONOR(1)=D --set ZN.NBYP=1 --set ZN.BYPRODUCT(1)=B --set ZN.SEGMON(M)=SM "
      "--set ZN.TDB=TD --set ZN.REACTION(ACT-SPON)=Yes --set ZN.REACTION(ACT-COCAT)=Yes "
      "--set ZN.REACTION(ACT-EDONOR)=Yes --set ZN.REACTION(ACT-H2)=Yes "
      "--set ZN.REACTION(ACT-MON)=Yes --set ZN.REACTION(CHAIN-INI)=Yes "
      "--set ZN.REACTION(PROPAGATION)=Yes --set ZN.REACTION(CHAT-MON)=Yes "
      "--set ZN.REACTION(CHAT-AGENT)=Yes --set ZN.REACTION(CHAT-SOL)=Yes "
      "--set ZN.REACTION(CHAT-COCAT)=Yes --set ZN.REACTION(CHAT-H2)=Yes "
      "--set ZN.REACTION(CHAT-EDONOR)=Yes --set ZN.REACTION(CHAT-SPON)=Yes "
      "--set ZN.REACTION(DEACT-POISON)=Yes --set ZN.REACTION(DEACT-COCAT)=Yes "
      "--set ZN.REACTION(DEACT-MON)=Yes --set ZN.REACTION(DEACT-EDONOR)=Yes "
      "--set ZN.REACTION(DEACT-H2)=Yes --set ZN.REACTION(DEACT-SPON)=Yes "
      "--set ZN.REACTION(COCAT-POISON)=Yes --set ZN.REACTION(FSINH-H2)=Yes "
      "--set ZN.REACTION(RSINH-H2)=Yes --set ZN.REACTION(FSINH-POISON)=Yes "
      "--set ZN.REACTION(RSINH-POISON)=Yes --set ZN.REACTION(TDB-POLY)=Yes "
      "--set ZN.REACTION(ATACT-PROP)=Yes --set ZN.REACTION(CAT-ACTIVATE)=Yes",
  };
  return rows;
}

}  // namespace qztest
