// The refinery condenser's option types: defaults and valid values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/condenserkiv.h"

namespace {

template <class T>
void Check(const char* def, const std::vector<std::string>& valid) {
  T option(true);
  EXPECT_STREQ(option.String(), def);
  ASSERT_EQ(option.ValidValues().SetSize(), static_cast<int>(valid.size()));
  for (std::size_t i = 0; i < valid.size(); ++i)
    EXPECT_STREQ(option.ValidValues().String(static_cast<int>(i)), valid[i].c_str());
  // One default and one valid set for every instance of the type.
  EXPECT_EQ(option.QZ_DefaultVALUE(), T(false).QZ_DefaultVALUE());
  EXPECT_EQ(option.QZ_DefaultVALID(), T(false).QZ_DefaultVALID());
  EXPECT_FALSE(option.Accepts(SUValue("None of these"), nullptr));
}

TEST(CondenserKiv, OptionTypesCarryTheirDefaultsAndValidValues) {
  Check<QZ_FLOWTYPE_CONDENSERKIV>("Mass", {"Mass", "Mole"});
  Check<QZ_HEATOPTTYPE2_CONDENSERKIV>(
      "Constant duty", {"Constant duty", "Constant temperature", "Evaporating", "LMTD"});
  Check<QZ_HTCTYPE_CONDENSERKIV>(
      "Fixed", {"Film Coefficient", "Fixed", "Power-Law Medium", "Power-Law Process"});
  Check<QZ_HXTYPE_CONDENSERKIV>("Process on shell-side",
                                {"Process on shell-side", "Process on tube-side"});
}

}  // namespace
