#include <gtest/gtest.h>

#include <string>

#include "frame/paramtypes.h"

namespace {

TEST(ParameterTypes, RealTypesCarryTheirDefaults) {
  struct Case {
    QZ_REALPARAMETER* object;
    double value, lower, upper;
    const char* quantity;
    const char* unit;
    int row, col;
  };
  QZ_ACT_PARAM act;
  QZ_LENGTH_PARAM length;
  QZ_RPM_PARAM rpm;
  QZ_VOLUME_PARAM volume;
  for (const Case& c : {Case{&act, 1.0, -1.0e9, 1.0e9, "MolarEnthalpy", "GJ/kmol", 39, 11},
                        Case{&length, 1.0, 0.0, 5.0e6, "Length", "m", 17, 1},
                        Case{&rpm, 100.0, 0.0, 1.0e5, "AngularVelocityRPM", "rpm", 28, 2},
                        Case{&volume, 10.0, 0.0, 1.0e6, "Volume", "m3", 27, 1}}) {
    SCOPED_TRACE(c.object->TypeName());
    EXPECT_EQ(c.object->Real(), c.value);
    EXPECT_EQ(c.object->Lower(), c.lower);
    EXPECT_EQ(c.object->Upper(), c.upper);
    EXPECT_STREQ(c.object->PhysicalQuantity(), c.quantity);
    EXPECT_STREQ(c.object->BaseUnit(), c.unit);
    EXPECT_EQ(c.object->QZ_PQRow(), c.row);
    EXPECT_EQ(c.object->QZ_PQCol(), c.col);
    EXPECT_EQ(c.object->InitializeCount(), 1);
  }
}

TEST(ParameterTypes, StringTypesCarryTheirValidLists) {
  QZ_GELCORRELATION gel;
  QZ_CORRTYPES corr;
  QZ_DYNEXPORTPARAM dyn;
  QZ_VALIDSTRING plain;
  EXPECT_STREQ(gel.String(), "Correlation 2");
  EXPECT_STREQ(gel.ValidValues().Text(), "{\"Correlation 1\",\"Correlation 2\",\"User Correlation\"}");
  EXPECT_STREQ(corr.ValidValues().Text(), gel.ValidValues().Text());
  EXPECT_NE(corr.QZ_DefaultVALUE(), gel.QZ_DefaultVALUE());  // two types, two defaults
  EXPECT_STREQ(dyn.String(), "MoleFractionPort");
  EXPECT_EQ(dyn.ValidValues().SetSize(), 4);
  EXPECT_EQ(plain.ValidValues().SetSize(), 0);
  EXPECT_EQ(plain.QZ_DefaultVALUE(), nullptr);  // the host's own
  EXPECT_STREQ(plain.String(), "");
  EXPECT_STREQ(dyn.TypeName(), "QZ_DYNEXPORTPARAM");
}

TEST(ParameterTypes, DefaultsAreBuiltOnceAndShared) {
  QZ_ACT_PARAM a, b;
  EXPECT_EQ(a.QZ_DefaultVALUE(), b.QZ_DefaultVALUE());
  EXPECT_EQ(a.QZ_DefaultLOWER(), b.QZ_DefaultLOWER());
  QZ_GELCORRELATION g, h;
  EXPECT_EQ(g.QZ_DefaultVALID(), h.QZ_DefaultVALID());
}

TEST(ParameterTypes, WithoutInitialisingNoDefaultIsTaken) {
  QZ_VOLUME_PARAM v(false);
  EXPECT_EQ(v.InitializeCount(), 0);
  EXPECT_EQ(v.Real(), 0.0);
  QZ_GELCORRELATION g(false);
  EXPECT_STREQ(g.String(), "");
}

TEST(ParameterTypes, AValueOutsideTheValidListIsRefused) {
  QZ_GELCORRELATION g;
  const char* why = nullptr;
  EXPECT_TRUE(g.SetExternal(SUValue("user correlation"), &why));
  EXPECT_FALSE(g.SetExternal(SUValue("Correlation 3"), &why));
  EXPECT_STREQ(why, "one of its valid values");
}

TEST(ParameterTypes, AssignmentGoesThroughTheBase) {
  QZ_LENGTH_PARAM a, b;
  b.SetCurrentValue(SUValue(7.0));
  EXPECT_EQ(&(a = b), &a);
  EXPECT_EQ(a.Real(), 7.0);
  QZ_CORRTYPES c, d;
  d.SetCurrentValue(SUValue("Correlation 1"));
  EXPECT_EQ(&(c = std::move(d)), &c);
  EXPECT_STREQ(c.String(), "Correlation 1");
}

}  // namespace
