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
      "STAGE --components A,B --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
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
      "CONDENSER --components A,B --set 'HEATOPT=Constant temperature' --set ISEXTERNAL=true --connect OUT_CHS --connect FON=F1 --connect IN_HS=H1",
      // The refinery column's condenser.
      "CONDENSERKIV --components A,B",
      "CONDENSERKIV --components A,B,C --set THERMALEFFTYPE=Vapor --set EFFTYPE=Murphree --connect FON=F1,F2,F3 --set ONS=F1 --set ONSVAP=F2 --connect OUT_VAP --set HEATOPT=LMTD --set 'HTCOPT=Film Coefficient'",
      "CONDENSERKIV --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set SUBCOOLED=Yes --connect FON=F1 --set ONS=F1 --connect OUT_HS --connect IN_HS=H1 --set HEATOPT=Evaporating",
      "CONDENSERKIV --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set THERMALEFFTYPE=Vapor --set EFFTYPE=Murphree --set 'HEATOPT=Constant temperature' --set 'HTCOPT=Power-Law Process'",
      // The column's thermosyphon reboiler.
      "THERMOSYPHON --components A,B",
      "THERMOSYPHON --components A,B --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes --connect IN_HS --set HEATOPT=LMTD --set HTCBASIS=Mole",
      "THERMOSYPHON --components A,B,C --set VALIDPHASES=Vapor-Liquid-Liquid --set HEATOPT=Condensing --connect IN_HS --connect OUT_HS",
      "THERMOSYPHON --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set HEATOPT=Dynamic",
      "THERMOSYPHON --components A,B --set VALIDPHASES=Liquid-Only --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      // The column's pumparound.
      "PUMPAROUND --components A,B",
      "PUMPAROUND --components A,B --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes --connect IN_HS",
      "PUMPAROUND --components A,B --set VALIDPHASES=Vapor-Only --connect IN_HS --connect OUT_HS",
      "PUMPAROUND --components A,B --set VALIDPHASES=Liquid-Only",
      "PUMPAROUND --components A,B --set VALIDPHASES=Liquid-Only --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "PUMPAROUND --components A,B,C --set VALIDPHASES=Liquid-FreeWater",
      "PUMPAROUND --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set KEYCOMPS=A",
      "PUMPAROUND --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater",
      // The refinery column's reboiler.
      // The refinery column's reflux drum: each balance branch, both sub-models, head and heat loss.
      "REFLUXDRUM --components A,B",
      "REFLUXDRUM --components A,B --set TOTALREFLUX=No --set EQHEATCAP=Yes",
      "REFLUXDRUM --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set TOTALREFLUX=No",
      "REFLUXDRUM --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater",
      "REFLUXDRUM --components A,B --set LIQUIDHEAD=Yes --set ENVHTTRANS=Yes --set H_TYPE=Elliptical --connect IN_HS=H1",
      "REFLUXDRUM --components A,B --set ENVHTTRANS=Yes --set H_TYPE=Hemispherical --connect IN_HS=H1 --connect OUT_HS",
      // The refinery column's reboiler (its members and assignments).
      "REBOILERKIV --components A,B",
      "REBOILERKIV --components A,B --connect FAB=F1 --connect IN_HS=H1 --set VALIDPHASES=Vapor-Liquid-FreeWater --set THERMALEFFTYPE=Vapor --set HEATOPT=LMTD",
      "REBOILERKIV --components A,B --connect FON=G1,G2 --connect FAB=F1 --set ONS=G1 --set EFFTYPE=Murphree --connect VAPDRAW=D1 --connect LIQDRAW=L1 --connect RELIEF=R1 --connect OUT_WD --set FEEDVALIDPHASES=Vapor-Liquid-FreeWater --set THERMALEFFTYPE=Liquid --set HEATOPT=Dynamic",
      // The side stripper: stages only, with a reboiler by its heating options, more stages
      // with every port in use and a pressure-driven steam inlet.
      "STRIPPER --enclosing --components A,B --connect IN_SF=F1",
      "STRIPPER --enclosing --components A,B --connect IN_SF=F1 --set REBOILERTYPE=Thermosyphon --set REBOILER(1).HEATOPT=LMTD",
      "STRIPPER --enclosing --components A,B --connect IN_SF=F1,F2 --set NSTAGE=5 --connect OUT_RELIEF=R1 --connect OUT_OVERHEAD --connect IN_RHS --connect OUT_RHS --set PDRIVEN=true",
      "STRIPPER --enclosing --components A,B --connect IN_SF=F1 --set REBOILERTYPE=Thermosyphon --set REBOILER(1).HEATOPT=Dynamic --set NSTAGE=4 --set PDRIVEN=true --connect IN_RHS --connect OUT_RHS",
      "STRIPPER --enclosing --components A,B --connect IN_SF=F1 --set REBOILERTYPE=Thermosyphon --set 'REBOILER(1).HEATOPT=Constant temperature' --set NSTAGE=2",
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
      // The exchanger side without holdup: each sub-model kind, both pressure
      // options and block versions, decanting, reverse flow, both holders,
      // true components, solids and polymer links.
      "TAVLOSIDE --enclosing --components A,B",
      "TAVLOSIDE --enclosing --components A,B --set MAINMODEL=Korpel --set PRESOPT=Calculated --set BLOCKVERSION=20",
      "TAVLOSIDE --enclosing --components A,B --set PRESOPT=Calculated --set BLOCKVERSION=20 --set FEEDFLASH=Yes --set VALIDPHASES=Vapor-Only",
      "TAVLOSIDE --enclosing --components A,B --set PRESOPT=Calculated --set VALIDPHASES=Solid-Only --set SOLIDSPRESENT=Yes",
      "TAVLOSIDE --enclosing --components A,B --set PRESOPT=Calculated --set VALIDPHASES=Liquid-Only --set BLOCKVERSION=20 --set FEEDFLASH=Yes",
      "TAVLOSIDE --enclosing --components A,B --set PRESOPT=Calculated --set VALIDPHASES=Liquid-Only --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes --set POLYMERPROP=true",
      "TAVLOSIDE --enclosing --components A,B --set PRESOPT=Calculated --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "TAVLOSIDE --enclosing --components A,B --set DECANT=true --set VALIDPHASES=Liquid-FreeWater --set PRESOPT=Calculated --set FEEDFLASH=Yes --set POLYMERPROP=true --list-option SEGMENTS=S1,S2",
      "TAVLOSIDE --enclosing --components A,B --set DECANT=true --set VALIDPHASES=Vapor-Liquid-FreeWater --set PRESOPT=Calculated",
      "TAVLOSIDE --enclosing --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set PRESOPT=Calculated --set GLOBALRFLOW=true --set GLOBALPDRIVEN=true --set POLYMERPROP=true --list-option SEGMENTS=S1,S2",
      "TAVLOSIDE --enclosing --components A,B --set GLOBALRFLOW=true --set GLOBALPDRIVEN=true --set DECANT=true",
      // The multi-stream exchanger stream: one zone, zones numbered up and
      // down, reverse flow, each pressure law, polymer, true components.
      "KORPELSTREAM --enclosing --components A,B",
      "KORPELSTREAM --enclosing --components A,B --set N0=1 --set NZ=3 --set PRESOPT=Calculated --set BLOCKVERSION=20",
      "KORPELSTREAM --enclosing --components A,B --set N0=4 --set NZ=1 --set DECANT=true --set VALIDPHASES=Liquid-FreeWater --set PRESOPT=Calculated --set FEEDFLASH=Yes",
      "KORPELSTREAM --enclosing --components A,B --set N0=2 --set NZ=5 --set GLOBALRFLOW=true --set GLOBALPDRIVEN=true --set PRESOPT=Calculated",
      "KORPELSTREAM --enclosing --components A,B --set PRESOPT=Calculated --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=true --list-option SEGMENTS=S1,S2",
      "KORPELSTREAM --enclosing --components A,B --set PRESOPT=Calculated --set VALIDPHASES=Liquid-Only --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "KORPELSTREAM --enclosing --components A,B --set PRESOPT=Calculated --set DECANT=true --set VALIDPHASES=Vapor-Liquid-FreeWater --set GLOBALPDRIVEN=true",
      // The furnace: each flash, with and without pressure drive, no feed.
      "FURNACE --components A,B --connect IN_F=S1,S2",
      "FURNACE --components A,B --connect IN_F=S1,S2,S3 --set PDRIVEN=true --set VALIDPHASES=Vapor-Liquid-FreeWater",
      "FURNACE --components A,B --set PDRIVEN=true",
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
      "PIPE_CDP2 --enclosing --components A,B",
      "PIPE_CDP2 --enclosing --components A,B --set VALIDPHASES=Vapor-Only --set PFREFFECT=Yes --set HTOPT=Thermal --set HTSPEC=Yes --set HFLUX=Yes",
      "PIPE_CDP2 --enclosing --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set GLOBALRFLOW=true --set PDRIVEN=true --set HTOPT=Adiabatic",
      "PIPE_CDP2 --enclosing --components A,B --set VALIDPHASES=Liquid-FreeWater --set PDRIVEN=true --set HTOPT=Thermal --set HFLUX=Yes",
      "PIPE_CDP2 --enclosing --components A,P --set VALIDPHASES=Liquid-Only --set POLYMERPROP=Yes --set PFREFFECT=Yes --list-option POLYMER=P --list-option SEGMENTS=S1,S2",
      "PIPE_CDP2 --enclosing --components A,P --set VALIDPHASES=Vapor-Liquid-FreeWater --set POLYMERPROP=Yes --set GLOBALRFLOW=true --set PDRIVEN=true --list-option POLYMER=P --list-option SEGMENTS=S1",
      "PIPE_CDP3 --enclosing --components A,B",
      "PIPE_CDP3 --enclosing --components A,B --set PFREFFECT=Yes --set GLOBALRFLOW=true --set PDRIVEN=true --set VALIDPHASES=Vapor-Liquid --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "PIPE_CDP3 --enclosing --components A,P --set VALIDPHASES=Liquid-Only --set POLYMERPROP=Yes --list-option POLYMER=P --list-option SEGMENTS=S1,S2",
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
      "PIPE_INT2 --enclosing --components A,P --set NPTS=2 --set INITIALIZE=No --set POLYMERPROP=Yes --list-option POLYMER=P --list-option SEGMENTS=S1,S2",
      "PIPE_INT2 --enclosing --components A,P --set NPTS=2 --set INITIALIZE=Stage1 --set POLYMERPROP=Yes --set VALIDPHASES=Liquid-Only --set GLOBALRFLOW=true --set PDRIVEN=true --list-option POLYMER=P --list-option SEGMENTS=S1",
      "PIPE_INT2 --enclosing --components A,B --set NPTS=2 --set INITIALIZE=No --set VALIDPHASES=Vapor-Liquid-FreeWater --set PROPUSER_VAPVISC=Yes --set PROPUSER_LIQVISC=Yes",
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
      "PSV_BASE --components A,N2,B --set VALIDPHASES=Vapor-Liquid --set GLOBALRFLOW=true --set PDRIVEN=true --set VISCCORR=Yes --set FLOW_CALC=Leung-Grolmes",
      "PSV_BASE --components A,B --set VALIDPHASES=Vapor-Liquid --set INLETSTAGPRESSURE=No --set FLOW_CALC=Schmidt-Westphal --set POLYMER_IN_FEED=Yes --set VISCCORR=Yes --list-option SEGMENTS=S1,S2 --list-option POLY-ATT=ZMOM,SFLOW,SZMOM,SSFLOW --list-option SITES=2",
      "PSV_BASE --components A,B --set VALIDPHASES=Vapor-Liquid --set 'FLOW_CALC=Ideal HEM (Simpson)'",
      "PSV_BASE --components A,B --set VALIDPHASES=Vapor-Only --set INLETSTAGPRESSURE=No --set 'FLOW_CALC=Compressible Fluid'",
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
      "FRMECH --enclosing --components A,B --list-option POLY-ATT=ZMOM,SFLOW",
      "FRMECH --enclosing --components I,M,P --list-option POLYMER=P "
      "--list-option POLY-ATT=ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM --set FR.NINI=1 "
      "--set FR.INITIATOR(1)=I --set FR.NMON=1 --set FR.MONOMER(1)=M --set FR.SEGMON(M)=P "
      "--set FR.REACTION(INIT-DEC)=Yes --set FR.REACTION(CHAIN-INI)=Yes "
      "--set FR.REACTION(PROPAGATION)=Yes --set FR.REACTION(TERM-COMB)=Hide --set DISTRIBUTION=On",
      "FRMECH2 --enclosing --components A,B --list-option POLY-ATT=ZMOM,SFLOW",
      "FRMECH2 --enclosing --components I,Q,M,P --list-option POLYMER=P "
      "--list-option POLY-ATT=ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM --set FR.NINI=1 "
      "--set FR.INITIATOR(1)=I --set FR.NCINI=1 --set FR.COINITIATOR(1)=Q --set FR.NMON=1 "
      "--set FR.MONOMER(1)=M --set FR.SEGMON(M)=P --set FR.N_SI=1 --set FR.MONSI(1)=M "
      "--set FR.REACTION(INIT-DEC)=Yes --set FR.REACTION(INIT-SP)=Yes --set FR.REACTION(CHAIN-INI)=Yes "
      "--set FR.REACTION(PROPAGATION)=Yes --set FR.REACTION(TERM-COMB)=Hide --set FR.GEL_CP(CP,M,M)=1 "
      "--set DISTRIBUTION=On",
      "FREERADICAL2 --enclosing --components A,B --list-option POLY-ATT=ZMOM,SFLOW",
      "FREERADICAL2 --enclosing --components M,P --list-option POLYMER=P --list-option POLY-ATT=ZMOM,SFLOW "
      "--set FR.NMON=1 --set FR.MONOMER(1)=M --set FR.SEGMON(M)=P --set FR.NGEL=3 --set FR.GELEFFECTS=Yes "
      "--set 'FR.GELCORRELATION(1)=Correlation 1' --set 'FR.GELCORRELATION(2)=User Correlation' "
      "--set FR.REACTION(PROPAGATION)=Yes --set FR.GEL_CP(CP,M,M)=3",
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
      // The free-radical kinetics block in a stand-in of the plug-in, its
      // mechanism after it: default gel data; a hidden group and groups by
      // each correlation.
      "FREERADICAL --enclosing --components A,B --list-option POLY-ATT=ZMOM,SFLOW",
      "FREERADICAL --enclosing --components A,B --list-option POLY-ATT=ZMOM,SFLOW "
      "--set FR.GELEFFECT(INITIATION)=Hide --set FR.GELEFFECT(PROPAGATION)=Yes "
      "--set 'FR.GELCORR(PROPAGATION)=Correlation 1' --set FR.GELEFFECT(TERMINATION)=Yes "
      "--set FR.GELEFFECT(CHAT-MON)=Yes --set 'FR.GELCORR(CHAT-MON)=User Correlation'",
      // The lumped polymer kinetics plug-in in a stand-in of its reactor:
      // free-radical and Ziegler-Natta elements (with sites and catalysts),
      // and the three routines.
      "POLPLUG --enclosing --components A,B,P --list-option POLY-ATT=ZMOM,SFLOW --set ATTS=ZMOM "
      "--set POLYMER=P",
      "POLPLUG --enclosing --components C1,M,P --set 'POLKINETICS=Zeigler Natta' --list-option SITES=1 "
      "--list-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW --list-option CATALYST=C1 "
      "--set 'OPENZN.CATALYST(1)=C1' --set CATALYST=C1 --set SITES=1 --set CATSITEATTS=CVSFLOW,CISFLOW "
      "--set CATATTS=CPSFLOW,CDSFLOW",
      "POLPLUG --enclosing --components A,B --set POLMETHOD=Procedure --set ATTS=ZMOM --set SEGMENTS=S1 "
      "--set SEGATTS=SFLOW",
      "POLPLUG --enclosing --components A,B --set POLMETHOD=Procedure --set SITES=1,2 --set SITEATTS=SZMOM "
      "--set SEGMENTS=S1 --set SITESEGATTS=SSFLOW --set CATATTS=CPSFLOW --set CATSITEATTS=CVSFLOW",
      "POLPLUG --enclosing --components A,B --set POLMETHOD=Procedure --set SITES=1 --set SITEATTS=SZMOM "
      "--set CATSITEATTS=CVSFLOW",
      // The distributed plug-in: its numbered-correlation free-radical
      // element, its Ziegler-Natta element and a routine.
      "POLPLUGPDE --enclosing --components A,B,P --list-option POLY-ATT=ZMOM,SFLOW --set ATTS=ZMOM "
      "--set POLYMER=P",
      "POLPLUGPDE --enclosing --components C1,M,P --set 'POLKINETICS=Zeigler Natta' --list-option SITES=1 "
      "--list-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW --list-option CATALYST=C1 "
      "--set 'OPENZN.CATALYST(1)=C1' --set CATALYST=C1 --set SITES=1 --set CATSITEATTS=CVSFLOW,CISFLOW "
      "--set CATATTS=CPSFLOW,CDSFLOW",
      "POLPLUGPDE --enclosing --components A,B --set POLMETHOD=Procedure --set SITES=1,2 --set SITEATTS=SZMOM "
      "--set SEGMENTS=S1 --set SITESEGATTS=SSFLOW --set CATATTS=CPSFLOW --set CATSITEATTS=CVSFLOW",
      // The vinyl chloride mechanism in a stand-in of its phase model: no
      // roles; every role, reaction and attribute in use with the live ends
      // in quasi-steady state; live ends and moments from the attributes.
      // The phase kinetics in a stand-in of the vessel, its mechanism after
      // it: default gel data; the gel groups and reactions in use.
      "PVC_FREERADICAL --enclosing --components VCM,PVC --set MONSET=VCM --set POLYATTSEL=ZMOM,SFLOW "
      "--set ATTS=ZMOM --set SEGATTS=SFLOW --set SEGMENTS=S1 --set SEGMON(VCM)=S1",
      "PVC_FREERADICAL --enclosing --components VCM,I1,PVC --set MONSET=VCM --set INISET=I1 --set POLYMER=PVC "
      "--set POLYATTSEL=ZMOM,SFLOW --set ATTS=ZMOM --set SEGATTS=SFLOW --set SEGMENTS=S1 --set SEGMON(VCM)=S1 "
      "--set REACTION(PROPAGATION)=Yes --set REACTION(INIT-DEC)=Yes --set REACTION(TERM-COMB)=Hide "
      "--set GELEFFECT(TERMINATION)=Yes --set GELEFFECT(PROPAGATION)=Yes --set GELEFFECT(CHAT-MON)=Hide",
      "PVC_FRMECH --enclosing --components A,B --set POLYATTSEL=ZMOM,SFLOW",
      "PVC_FRMECH --enclosing --components VCM,VAC,I1,C1,AG,SO,IN,CAT,PVC,W --set MONSET=VCM,VAC --set AMON=VCM "
      "--set INISET=I1 --set CINISET=C1 --set AGSET=AG --set SOLSET=SO --set INHSET=IN --set CATSET=CAT "
      "--set POLYMER=PVC --set IDSET=ID --set SISET=SI --set CISET=CI --set CPSET=CP --set CTMSET=CTM "
      "--set TCSET=TC --set TDSET=TD --set CTASET=CTA --set CXSET=CX --set IDCSET=IDC --set CTPSET=CTP "
      "--set CTSSET=CTS --set BSSET=BS --set SCBSET=SCB --set ATTS=ZMOM,SMOM,TMOM,LCB,SCB --set SEGATTS=SFLOW "
      "--set POLYATTSEL=ZMOM,SFLOW,SMOM,TMOM,LCB,SCB --set SEGMENTS=S1,S2 --set SEGMON(VCM)=S1 "
      "--set SEGMON(VAC)=S2 --set A_SI=1 --set DISTRIBUTION=On",
      "PVC_FRMECH --enclosing --components VCM,VAC,PVC --set MONSET=VCM,VAC --set CPSET=CP --set TCSET=TC "
      "--set POLYMER=PVC --set ATTS=ZMOM,TMOM,LSMOM --set SEGATTS=SFLOW,LEFLOW,LSFLOW "
      "--set POLYATTSEL=ZMOM,SFLOW,TMOM,LSMOM,LEFLOW,LSFLOW --set SEGMENTS=S1,S2 --set SEGMON(VCM)=S1 "
      "--set SEGMON(VAC)=S2",
      // The vinyl chloride vessel with its phase kinetics: the dynamic form
      // (duty only), with the calculated heat transfer and the distribution,
      // and the initialisation form; termination by combination in the
      // monomer phase gives the vessel's termination constant its element.
      "PVC --components VCM,PVC,WATER --list-option POLYMER=PVC --list-option SEGMENTS=VCM-SEG "
      "--list-option POLY-ATT=ZMOM,SFLOW,SMOM --set MONOMER(1)=VCM --set SEGMON(VCM)=VCM-SEG "
      "--set FR_M(1).REACTION(TERM-COMB)=Yes",
      "PVC --components VCM,PVC,WATER --list-option POLYMER=PVC --list-option SEGMENTS=VCM-SEG "
      "--list-option POLY-ATT=ZMOM,SFLOW,SMOM,LCB --set MONOMER(1)=VCM --set SEGMON(VCM)=VCM-SEG "
      "--set \"HEATTRANSFERMODEL=Calc U\" --set DISTRIBUTION=On --set NPOINTS=10 --set JACKETMODEL=Dynamic "
      "--set FR_M(1).REACTION(TERM-COMB)=Yes",
      "PVC --components VCM,PVC,WATER --list-option POLYMER=PVC --list-option SEGMENTS=VCM-SEG "
      "--list-option POLY-ATT=ZMOM,SFLOW,SMOM --set MONOMER(1)=VCM --set SEGMON(VCM)=VCM-SEG "
      "--set INIT_MODE=Yes --set PROPMETHOD=Rigorous --set FR_M(1).REACTION(TERM-COMB)=Yes",
      // The pipe-network tee splitter: each phase choice, flow driven,
      // pressure driven and reverse flow, polymer with and without sites,
      // catalyst alone.
      "TEESPLITTER --components A,B,C",
      "TEESPLITTER --components A,B --set GLOBALRFLOW=true --set PDRIVEN=true",
      "TEESPLITTER --components A,B --set GLOBALPDRIVEN=true --set VALIDPHASES=Vapor-Only",
      "TEESPLITTER --components A,B --set VALIDPHASES=Liquid-Only",
      "TEESPLITTER --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set GLOBALRFLOW=true --set PDRIVEN=true",
      "TEESPLITTER --components A,PE --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option POLY-ATT=ZMOM,SMOM,LCB,SFLOW --set POLYMER_IN_FEED=Yes --set DISTRIBUTION=On --set NPTSMWD=10 --set UPPER=1000",
      "TEESPLITTER --components A,PE,CAT --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option CATALYST=CAT --list-option SITES=2 --list-option POLY-ATT=ZMOM,SZMOM,SSFLOW,SSMOM --list-option CATA-ATT=CDSFLOW,CISFLOW --set POLYMER_IN_FEED=Yes --set CATALYST_IN_FEED=Yes --set VALIDPHASES=Liquid-Only",
      "TEESPLITTER --components A,PE --list-option POLYMER=PE --list-option SEGMENTS=S1,S2 --list-option SITES=2 --list-option POLY-ATT=SZMOM,SSFLOW --set POLYMER_IN_FEED=Yes --set VALIDPHASES=Vapor-Only",
      "TEESPLITTER --components A,CAT --list-option CATALYST=CAT --list-option SITES=2 --list-option CATA-ATT=CDSFLOW,CISFLOW --set CATALYST_IN_FEED=Yes",
      // The decanter: each phase choice, the draw port flow and pressure
      // driven, hydrostatic heads, feeds of FON.
      "DECANTERKDX --components A,B,C --connect LIQDRAW",
      "DECANTERKDX --components A,B,C --connect LIQDRAW --set PDRIVEN=true",
      "DECANTERKDX --components A,B --set VALIDPHASES=Liquid-FreeWater --set LIQUIDHEAD=Yes --connect FON=S1,S2 --set MAXRET=1",
      // The batch reactor pot: each property sub-model, salts, user reactions.
      "KELDOR --components A,B",
      "KELDOR --components A,B --set VALIDPHASES=Vapor-Only",
      "KELDOR --components A,B --set VALIDPHASES=Liquid-Only --set TRUECOMPS=Yes",
      "KELDOR --components A,B --set TRUECOMPS=Yes --list-option CHEMISTRY=GLOBAL",
      "KELDOR --components A,B --set VALIDPHASES=Liquid-FreeWater",
      "KELDOR --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --connect IN_F=S1,S2 --connect OUT_D=D1 --connect OUT_V",
      "KELDOR --components A,B --set PHASEEQUILIBRIUM=No --set INCLSALTS=true --set NURID=2 --connect IN_F=S1",
      "KELDOR --components A,B --connect OUT_V --set PRESTYPE=Calculated --connect IN_F=S1,S2 --set PCFEED=S2",
      "KELDOR --components A --connect OUT_V --set VALIDPHASES=Liquid-Only --set THERMALSPECSHORTCUT=Duty",
      "KELDOR --components A,B --set DISABLEREACS=No --set NURID=1 --set PHASEEQUILIBRIUM=No --set INCLSALTS=true --connect IN_F=S1,S2 --set PCFEED=S1",
      // The exchanger holdup volume: each phase choice, true components,
      // polymer with its distribution, solids.
      "TAVLODYNVOL --components A,B",
      "TAVLODYNVOL --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set GLOBALRFLOW=true --set PDRIVEN=true",
      "TAVLODYNVOL --components A,B --set VALIDPHASES=Liquid-Only --list-option CHEMISTRY=GLOBAL --list-option TRUE-COMP=Yes",
      "TAVLODYNVOL --components A,B --set POLYMERPROP=true --set DISTRIBUTION=On --set RSET=1,2 --list-option SEGMENTS=S1,S2",
      "TAVLODYNVOL --components A,B --set VALIDPHASES=Solid-Only --set SOLIDSPRESENT=Yes --set NCSOLID=1 --set CISOLID=1 --set NINTERVALSNC=2 --set NINTERVALSCI=2",
      "TAVLODYNVOL --components A,CAT --list-option CATALYST=CAT --set CATALYSTPROP=true --set SITES=1,2 --set CATSITEATTS=CDSFLOW --set CATATTS=CISFLOW --set DECANT=true --set VALIDPHASES=Vapor-Liquid-FreeWater",
  };
  return rows;
}

}  // namespace qztest
