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
      "STAGE --components A,B --set FLOOD_CALC=Yes --set EFFTYPE=Murphree --set NSTAGE=1 --set ONS=F1,F2",
      "STAGE --components A,B,C --set VALIDPHASES=Vapor-Liquid-Liquid --set SCOPT=Reflux --set EVALUATEMASSFRACTIONS=Yes --set NR=1 --set RTYPE=USERREACTION",
      "STAGE --components A,B --set VALIDPHASES=Vapor-Liquid-FreeWater --set DECONE=1 --set REVERSEFLOW=true --set NHYPASS=7 --set FLOOD_CALC=Yes",
      "STAGE --components A,B --set TRUECOMPS=Yes --set ISEXTERNAL=true --connect OUT_VD --connect OUT_LD --set NHYPASS=3 --set EQHEATCAP=Yes --set LIQUIDHEAD=Yes",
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
      "FIRECALCS --components A",
      "FIRECALCS --components A --set FIRESTANDARD=API-2000 --set ORIENTATION=Horizontal",
      "FIRECALCS --components A --set FIRESTANDARD=NFPA-30 --set H_TYPE=Flat",
      "BBH --enclosing",
      "BBH --enclosing --set THETA=-0.5",
      "VALTYPE --enclosing",
      "VALTYPE --enclosing --set CHAR_EQN=USRTAB --set NPTS=3",
      "VALTYPE --enclosing --set BLOCKVERSION=20 --set XT_DAT=Yes --set FL_DAT=Yes --set CHAR_EQN=EQUAL-PERCENTAGE",
      "PSV_SUBCOOLED --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --set POLYMERPROP=Yes --set SEGMENTS=S1",
  };
  return rows;
}

}  // namespace qztest
