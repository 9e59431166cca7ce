// Sections of a domain block given from outside: the domain's NUMSECTIONS,
// LENGTH and the starts of its sections, set through the flowsheet as a user
// of the host sets them.
#pragma once

#include <string>
#include <vector>

#include "host/api.h"

namespace qzhost {

class Flowsheet;

// Gives the domain model of `block` sections of the given lengths: its
// NUMSECTIONS and LENGTH at once, and the start of every section but the
// first once the sections exist. A value has nowhere to go before the host
// has made the element it belongs to, so with more than one section the
// flowsheet runs once here; its next Run gives the sections these lengths.
// False with the reason when a value is refused or that run fails.
QZHOST_API bool SetSectionLengths(Flowsheet& flowsheet, const std::string& block,
                                  const std::vector<double>& lengths, std::string& error);

}  // namespace qzhost
