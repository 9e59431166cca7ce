// Included last by a model's source file: from here on, the model's member
// lines register its members (inside its Members function) instead of
// declaring them.
#pragma once

#include "frame/model.h"

#undef QZ_MEMBER_MODE
#define QZ_MEMBER_MODE REGISTER

// The walks a model's description is written against.
using qz::frame::Assigner;
using qz::frame::MemberWalk;
using qz::frame::Walker;
