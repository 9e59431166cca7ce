// Every equation of every method pushed as its written stream: operator for
// operator, constant for constant (an integer as an integer, a real as the
// double of its decimal), operand for operand at the nodes of its instance;
// and every condition of the upwind switches.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/domain/support.h"

namespace {

using qztest::domain::Config;
using qztest::domain::DomainSheet;

// The brackets of the biased five-point blends.
const std::string kCentral =
    "20 19 20 20 21 int 2 VALUE(i-2) 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 21 int 16 VALUE(i-1) "
    "21 int 16 VALUE(i+1) 21 int 2 VALUE(i+2)";
const std::string kAhead =
    "20 20 19 20 20 21 int 2 VALUE(i+3) 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 21 int 12 VALUE(i+2) "
    "21 int 36 VALUE(i+1) 21 int 20 VALUE(i) 21 int 6 VALUE(i-1)";
const std::string kBehind =
    "19 19 20 20 21 int 12 VALUE(i-2) 19 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 21 int 2 VALUE(i-3) "
    "21 int 36 VALUE(i-1) 21 int 20 VALUE(i) 21 int 6 VALUE(i+1)";

const std::map<std::string, std::string>& Written() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t = {
        {"QZ_Eqn1", "1 IDX(0)"},
    {"QZ_Eqn2",
     "19 21 DDX(n) ELEMENTLENGTH(1) 20 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn3",
     "15 19 21 DIRECTION(i) 20 20 VALUE(i) 21 DDX(i) ELEMENTLENGTH(s) VALUE(i-1) 21 20 int "
     "1 DIRECTION(i) 20 20 VALUE(i+1) 21 DDX(i) ELEMENTLENGTH(s) VALUE(i)"},
    {"QZ_Eqn4",
     "19 VALUE(i-1) 20 21 DDX(i) ELEMENTLENGTH(s) VALUE(i)"},
    {"QZ_Eqn5",
     "19 VALUE(i) 20 21 DDX(i) ELEMENTLENGTH(s) VALUE(i+1)"},
    {"QZ_Eqn6",
     "19 21 DDX(e) ELEMENTLENGTH(s) 20 VALUE(e-1) VALUE(e)"},
    {"QZ_Eqn7",
     "20 21 D2DX2(i) 40 ELEMENTLENGTH(s) 19 20 VALUE(i-1) 21 int 2 VALUE(i) VALUE(i+1)"},
    {"QZ_Eqn8",
     "19 21 DDX(n) ELEMENTLENGTH(s) 20 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn9",
     "20 IDX(i+1) 21 ELEMENTLENGTH(s) 19 21 real 0.5 VALUE(i) 21 real 0.5 VALUE(i+1)"},
    {"QZ_Eqn10",
     "19 21 int 2 21 DDX(n) ELEMENTLENGTH(1) 19 21 int 3 VALUE(n) 20 VALUE(n+2) 21 int 4 "
     "VALUE(n+1)"},
    {"QZ_Eqn11",
     "15 19 21 DIRECTION(i) 20 VALUE(i+1) 19 21 int 2 21 DDX(i) ELEMENTLENGTH(s) "
     "VALUE(i-1) 21 20 int 1 DIRECTION(i) 20 20 21 int 4 VALUE(i+1) 19 21 int 2 21 DDX(i) "
     "ELEMENTLENGTH(s) VALUE(i+2) 21 int 3 VALUE(i)"},
    {"QZ_Eqn12",
     "20 19 21 int 2 21 DDX(i) ELEMENTLENGTH(s) VALUE(i-1) VALUE(i+1)"},
    {"QZ_Eqn13",
     "19 21 int 3 VALUE(i) 20 19 21 int 2 21 DDX(i) ELEMENTLENGTH(s) VALUE(i+2) 21 int 4 "
     "VALUE(i+1)"},
    {"QZ_Eqn14",
     "15 19 21 DIRECTION(i) 19 20 20 VALUE(i-2) 21 int 2 21 DDX(i) ELEMENTLENGTH(s) 21 int "
     "4 VALUE(i-1) 21 int 3 VALUE(i) 21 20 int 1 DIRECTION(i) 20 20 21 int 4 VALUE(i+1) 19 "
     "21 int 2 21 DDX(i) ELEMENTLENGTH(s) VALUE(i+2) 21 int 3 VALUE(i)"},
    {"QZ_Eqn15",
     "15 19 20 20 VALUE(i-2) 21 int 2 21 DDX(i) ELEMENTLENGTH(s) 21 int 4 VALUE(i-1) 21 "
     "int 3 VALUE(i)"},
    {"QZ_Eqn16",
     "19 21 int 3 VALUE(i) 20 19 21 int 2 21 DDX(i) ELEMENTLENGTH(s) VALUE(i+2) 21 int 4 "
     "VALUE(i+1)"},
    {"QZ_Eqn17",
     "15 19 21 DIRECTION(p) 19 20 20 VALUE(p-2) 21 int 2 21 DDX(p) ELEMENTLENGTH(s) 21 int "
     "4 VALUE(p-1) 21 int 3 VALUE(p) 21 20 int 1 DIRECTION(p) 20 VALUE(p+1) 19 21 int 2 21 "
     "DDX(p) ELEMENTLENGTH(s) VALUE(p-1)"},
    {"QZ_Eqn18",
     "15 19 20 20 VALUE(p-2) 21 int 2 21 DDX(p) ELEMENTLENGTH(s) 21 int 4 VALUE(p-1) 21 "
     "int 3 VALUE(p)"},
    {"QZ_Eqn19",
     "20 19 21 int 2 21 DDX(p) ELEMENTLENGTH(s) VALUE(p-1) VALUE(p+1)"},
    {"QZ_Eqn20",
     "20 21 int 2 21 DDX(e) ELEMENTLENGTH(s) 19 20 VALUE(e-2) 21 int 4 VALUE(e-1) 21 int 3 "
     "VALUE(e)"},
    {"QZ_Eqn21",
     "20 21 D2DX2(i) 40 ELEMENTLENGTH(s) 19 20 VALUE(i-1) 21 int 2 VALUE(i) VALUE(i+1)"},
    {"QZ_Eqn22",
     "19 21 int 2 21 DDX(n) ELEMENTLENGTH(s) 20 VALUE(n+2) 19 21 int -3 VALUE(n) 21 int 4 "
     "VALUE(n+1)"},
    {"QZ_Eqn23",
     "19 22 IDX(m+1) 21 real 0.08333333333333333 ELEMENTLENGTH(s) 20 VALUE(m+2) 19 21 int "
     "5 VALUE(m) 21 int 8 VALUE(m+1)"},
    {"QZ_Eqn24",
     "20 22 IDX(m+2) 21 real 0.08333333333333333 ELEMENTLENGTH(s) 19 20 21 int 8 "
     "VALUE(m+1) VALUE(m) 21 int 5 VALUE(m+2)"},
    {"QZ_Eqn25",
     "19 21 DDX(n) ELEMENTLENGTH(1) 20 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn26",
     "19 21 DDX(i) ELEMENTLENGTH(s) 20 VALUE(i) VALUE(i+1)"},
    {"QZ_Eqn27",
     "19 21 DDX(e) ELEMENTLENGTH(s) 20 VALUE(e-1) VALUE(e)"},
    {"QZ_Eqn28",
     "20 21 D2DX2(i) 40 ELEMENTLENGTH(s) 19 20 VALUE(i-1) 21 int 2 VALUE(i) VALUE(i+1)"},
    {"QZ_Eqn29",
     "19 21 DDX(n) ELEMENTLENGTH(s) 20 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn30",
     "20 IDX(i+1) 21 ELEMENTLENGTH(s) 19 21 real 0.5 VALUE(i) 21 real 0.5 VALUE(i+1)"},
    {"QZ_Eqn31",
     "19 21 int 2 21 DDX(SN) ELEMENTLENGTH 20 VALUE(SN+2) 19 21 int -3 VALUE(SN) 21 int 4 "
     "VALUE(SN+1)"},
    {"QZ_Eqn32",
     "19 21 int 2 21 DDX(n) ELEMENTLENGTH 20 VALUE(n+2) 19 21 int -3 VALUE(n) 21 int 4 "
     "VALUE(n+1)"},
    {"QZ_Eqn33",
     "19 21 int 2 21 DDX(L-1) ELEMENTLENGTH 20 VALUE(L-2) VALUE(L)"},
    {"QZ_Eqn34",
     "20 21 int 2 21 DDX(L) ELEMENTLENGTH 19 20 VALUE(L-2) 21 int 4 VALUE(L-1) 21 int 3 "
     "VALUE(L)"},
    {"QZ_Eqn35",
     "20 21 D2DX2(n) 40 ELEMENTLENGTH 19 20 VALUE(n-1) 21 int 2 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn36",
     "19 21 int 2 21 DDX(SN) ELEMENTLENGTH 20 VALUE(SN+2) 19 21 int -3 VALUE(SN) 21 int 4 "
     "VALUE(SN+1)"},
    {"QZ_Eqn37",
     "19 22 IDX(m+1) 21 real 0.08333333333333333 ELEMENTLENGTH 20 VALUE(m+2) 19 21 int 5 "
     "VALUE(m) 21 int 8 VALUE(m+1)"},
    {"QZ_Eqn38",
     "20 22 IDX(m+2) 21 real 0.08333333333333333 ELEMENTLENGTH 19 20 21 int 8 VALUE(m+1) "
     "VALUE(m) 21 int 5 VALUE(m+2)"},
    {"QZ_Eqn39",
     "19 21 int 2 21 DDX(SN) ELEMENTLENGTH 20 VALUE(SN+2) 19 21 int -3 VALUE(SN) 21 int 4 "
     "VALUE(SN+1)"},
    {"QZ_Eqn40",
     "19 21 int 2 21 DDX(n) ELEMENTLENGTH 20 VALUE(n-1) VALUE(n+1)"},
    {"QZ_Eqn41",
     "20 21 int 2 21 DDX(L) ELEMENTLENGTH 19 20 VALUE(L-2) 21 int 4 VALUE(L-1) 21 int 3 "
     "VALUE(L)"},
    {"QZ_Eqn42",
     "20 21 D2DX2(n) 40 ELEMENTLENGTH 19 20 VALUE(n-1) 21 int 2 VALUE(n) VALUE(n+1)"},
    {"QZ_Eqn43",
     "19 21 int 2 21 DDX(SN) ELEMENTLENGTH 20 VALUE(SN+2) 19 21 int -3 VALUE(SN) 21 int 4 "
     "VALUE(SN+1)"},
    {"QZ_Eqn44",
     "19 22 IDX(m+1) 21 real 0.08333333333333333 ELEMENTLENGTH 20 VALUE(m+2) 19 21 int 5 "
     "VALUE(m) 21 int 8 VALUE(m+1)"},
    {"QZ_Eqn45",
     "20 22 IDX(m+2) 21 real 0.08333333333333333 ELEMENTLENGTH 19 20 21 int 8 VALUE(m+1) "
     "VALUE(m) 21 int 5 VALUE(m+2)"},
    {"QZ_Eqn46",
     "19 21 int 24 21 DDX(n) ELEMENTLENGTH(s) 20 21 int 6 VALUE(n + 4) 19 20 19 21 int -50 "
     "VALUE(n) 21 int 96 VALUE(n + 1) 21 int 72 VALUE(n + 2) 21 int 32 VALUE(n + 3)"},
    {"QZ_Eqn47",
     "20 21 int 24 21 DDX(n + 1) ELEMENTLENGTH(s) 19 20 19 20 21 int -6 VALUE(n) 21 int 20 "
     "VALUE(n + 1) 21 int 36 VALUE(n + 2) 21 int 12 VALUE(n + 3) 21 int 2 VALUE(n + 4)"},
    {"QZ_Eqn48",
     "19 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 20 21 int 2 VALUE(i + 2) 19 20 21 int 2 "
     "VALUE(i - 2) 21 int 16 VALUE(i - 1) 21 int 16 VALUE(i + 1)"},
    {"QZ_Eqn49",
     "20 21 int 24 21 DDX(m - 1) ELEMENTLENGTH(s) 19 19 20 19 21 int -2 VALUE(m - 4) 21 "
     "int 12 VALUE(m - 3) 21 int 36 VALUE(m - 2) 21 int 20 VALUE(m - 1) 21 int 6 VALUE(m)"},
    {"QZ_Eqn50",
     "20 21 int 24 21 DDX(m) ELEMENTLENGTH(s) 19 20 19 20 21 int 6 VALUE(m - 4) 21 int 32 "
     "VALUE(m - 3) 21 int 72 VALUE(m - 2) 21 int 96 VALUE(m - 1) 21 int 50 VALUE(m)"},
    {"QZ_Eqn51",
     "19 21 int 12 21 D2DX2(n + 1) 40 ELEMENTLENGTH(s) 20 VALUE(n + 4) 19 19 20 21 int 11 "
     "VALUE(n) 21 int 20 VALUE(n + 1) 21 int 6 VALUE(n + 2) 21 int 4 VALUE(n + 3)"},
    {"QZ_Eqn52",
     "19 21 int 12 21 D2DX2(i) 40 ELEMENTLENGTH(s) 20 VALUE(i + 2) 19 20 20 21 int 16 "
     "VALUE(i - 1) VALUE(i - 2) 21 int 30 VALUE(i) 21 int 16 VALUE(i + 1)"},
    {"QZ_Eqn53",
     "20 21 int 12 21 D2DX2(m - 1) 40 ELEMENTLENGTH(s) 19 20 19 20 21 int 4 VALUE(m - 3) "
     "VALUE(m - 4) 21 int 6 VALUE(m - 2) 21 int 20 VALUE(m - 1) 21 int 11 VALUE(m)"},
    {"QZ_Eqn54",
     "19 21 int 24 21 DDX(n) ELEMENTLENGTH(s) 20 21 int 6 VALUE(n + 4) 19 20 19 21 int -50 "
     "VALUE(n) 21 int 96 VALUE(n + 1) 21 int 72 VALUE(n + 2) 21 int 32 VALUE(n + 3)"},
    {"QZ_Eqn55",
     "20 IDX(j + 1) 21 real 1/720 21 ELEMENTLENGTH(s) 20 19 20 19 21 int 251 VALUE(j) 21 "
     "int 646 VALUE(j + 1) 21 int 264 VALUE(j + 2) 21 int 106 VALUE(j + 3) 21 int 19 "
     "VALUE(j + 4)"},
    {"QZ_Eqn56",
     "20 IDX(j + 2) 21 real 1/720 21 ELEMENTLENGTH(s) 19 20 19 19 21 int -19 VALUE(j) 21 "
     "int 346 VALUE(j + 1) 21 int 456 VALUE(j + 2) 21 int 74 VALUE(j + 3) 21 int 11 "
     "VALUE(j + 4)"},
    {"QZ_Eqn57",
     "20 IDX(j + 3) 21 real 1/720 21 ELEMENTLENGTH(s) 20 19 19 20 21 int 11 VALUE(j) 21 "
     "int 74 VALUE(j + 1) 21 int 456 VALUE(j + 2) 21 int 346 VALUE(j + 3) 21 int 19 "
     "VALUE(j + 4)"},
    {"QZ_Eqn58",
     "20 IDX(j + 4) 21 real 1/720 21 ELEMENTLENGTH(s) 19 19 20 19 21 int -19 VALUE(j) 21 "
     "int 106 VALUE(j + 1) 21 int 264 VALUE(j + 2) 21 int 646 VALUE(j + 3) 21 int 251 "
     "VALUE(j + 4)"},
    {"QZ_Eqn59",
     "19 21 int 24 21 DDX(n) ELEMENTLENGTH(s) 20 21 int 6 VALUE(n+4) 19 20 19 21 int -50 "
     "VALUE(n) 21 int 96 VALUE(n+1) 21 int 72 VALUE(n+2) 21 int 32 VALUE(n+3)"},
    {"QZ_Eqn60",
     "20 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 19 20 19 20 21 int -6 VALUE(i-1) 21 int 20 "
     "VALUE(i) 21 int 36 VALUE(i+1) 21 int 12 VALUE(i+2) 21 int 2 VALUE(i+3)"},
    {"QZ_Eqn62",
     "20 21 int 2 VALUE(i+2) 19 20 20 21 int 2 VALUE(i-2) 21 int 24 21 DDX(i) "
     "ELEMENTLENGTH(s) 21 int 16 VALUE(i-1) 21 int 16 VALUE(i+1)"},
    {"QZ_Eqn63",
     "19 21 int 6 VALUE(i-1) 20 21 int 20 VALUE(i) 19 20 20 21 int 2 VALUE(i+3) 21 int 24 "
     "21 DDX(i) ELEMENTLENGTH(s) 21 int 12 VALUE(i+2) 21 int 36 VALUE(i+1)"},
    {"QZ_Eqn70",
     "19 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 20 21 int 2 VALUE(i-3) 19 20 19 21 int 6 "
     "VALUE(i+1) 21 int 20 VALUE(i) 21 int 36 VALUE(i-1) 21 int 12 VALUE(i-2)"},
    {"QZ_Eqn71",
     "20 21 int 24 21 DDX(i) ELEMENTLENGTH(s) 19 20 19 20 21 int 6 VALUE(i-4) 21 int 32 "
     "VALUE(i-3) 21 int 72 VALUE(i-2) 21 int 96 VALUE(i-1) 21 int 50 VALUE(i)"},
    {"QZ_Eqn72",
     "19 21 int 12 21 D2DX2(n+1) 40 ELEMENTLENGTH(s) 20 VALUE(n+4) 19 19 20 21 int 11 "
     "VALUE(n) 21 int 20 VALUE(n+1) 21 int 6 VALUE(n+2) 21 int 4 VALUE(n+3)"},
    {"QZ_Eqn73",
     "19 21 int 12 21 D2DX2(n+2) 40 ELEMENTLENGTH(s) 20 VALUE(n+4) 19 20 20 21 int 16 "
     "VALUE(n+1) VALUE(n) 21 int 30 VALUE(n+2) 21 int 16 VALUE(n+3)"},
    {"QZ_Eqn74",
     "20 21 int 12 21 D2DX2(i) 40 ELEMENTLENGTH(s) 19 20 19 20 21 int 4 VALUE(i-2) "
     "VALUE(i-3) 21 int 6 VALUE(i-1) 21 int 20 VALUE(i) 21 int 11 VALUE(i+1)"},
    {"QZ_Eqn75",
     "19 21 int 24 21 DDX(n) ELEMENTLENGTH(s) 20 21 int 6 VALUE(n+4) 19 20 19 21 int -50 "
     "VALUE(n) 21 int 96 VALUE(n+1) 21 int 72 VALUE(n+2) 21 int 32 VALUE(n+3)"},
    {"QZ_Eqn76",
     "20 IDX(j+1) 21 real 1/720 21 ELEMENTLENGTH(s) 20 19 20 19 21 int 251 VALUE(j) 21 int "
     "646 VALUE(j+1) 21 int 264 VALUE(j+2) 21 int 106 VALUE(j+3) 21 int 19 VALUE(j+4)"},
    {"QZ_Eqn77",
     "20 IDX(j+2) 21 real 1/720 21 ELEMENTLENGTH(s) 19 20 19 19 21 int -19 VALUE(j) 21 int "
     "346 VALUE(j+1) 21 int 456 VALUE(j+2) 21 int 74 VALUE(j+3) 21 int 11 VALUE(j+4)"},
    {"QZ_Eqn78",
     "20 IDX(j+3) 21 real 1/720 21 ELEMENTLENGTH(s) 20 19 19 20 21 int 11 VALUE(j) 21 int "
     "74 VALUE(j+1) 21 int 456 VALUE(j+2) 21 int 346 VALUE(j+3) 21 int 19 VALUE(j+4)"},
    {"QZ_Eqn79",
     "20 IDX(j+4) 21 real 1/720 21 ELEMENTLENGTH(s) 19 19 20 19 21 int -19 VALUE(j) 21 int "
     "106 VALUE(j+1) 21 int 264 VALUE(j+2) 21 int 646 VALUE(j+3) 21 int 251 VALUE(j+4)"},
    {"QZ_Eqn80",
     "19 21 DDX(i) ELEMENTLENGTH(1) 20 VALUE(i+2) 19 21 -3.0 VALUE(i) 21 4.0 VALUE(i+1)"},
    {"QZ_Eqn81",
     "19 21 DDX(j+1) ELEMENTLENGTH(s) 20 VALUE(j) VALUE(j+2)"},
    {"QZ_Eqn82",
     "20 21 DDX(j+2) ELEMENTLENGTH(s) 19 20 VALUE(j) 21 4.0 VALUE(j+1) 21 3.0 VALUE(j+2)"},
    {"QZ_Eqn83",
     "19 21 DDX(j) ELEMENTLENGTH(s) 20 VALUE(j+2) 19 21 -3.0 VALUE(j) 21 4.0 VALUE(j+1)"},
    {"QZ_Eqn84",
     "20 21 D2DX2(j+1) 40 ELEMENTLENGTH(s) 19 20 21 4.0 VALUE(j) 21 8.0 VALUE(j+1) 21 4.0 "
     "VALUE(j+2)"},
    {"QZ_Eqn85",
     "20 IDX(j+1) 21 ELEMENTLENGTH(s) 20 19 21 0.20833 VALUE(j) 21 0.33333 VALUE(j+1) 21 "
     "0.04166 VALUE(j+2)"},
    {"QZ_Eqn86",
     "20 IDX(j+2) 21 ELEMENTLENGTH(s) 19 19 21 -0.04166 VALUE(j) 21 0.33333 VALUE(j+1) 21 "
     "0.20833 VALUE(j+2)"},
    {"QZ_Eqn87",
     "20 21 DDX(i) ELEMENTLENGTH(1) 19 20 19 21 -7.0 VALUE(i) 21 8.19615 VALUE(i+1) 21 "
     "2.19615 VALUE(i+2) VALUE(i+3)"},
    {"QZ_Eqn88",
     "19 21 DDX(j+1) ELEMENTLENGTH(s) 20 21 0.73205 VALUE(j+3) 19 19 21 -2.73205 VALUE(j) "
     "21 1.73205 VALUE(j+1) 21 1.73205 VALUE(j+2)"},
    {"QZ_Eqn89",
     "20 21 DDX(j+2) ELEMENTLENGTH(s) 19 20 20 21 0.73205 VALUE(j) 21 1.73205 VALUE(j+1) "
     "21 1.73205 VALUE(j+2) 21 2.73205 VALUE(j+3)"},
    {"QZ_Eqn90",
     "20 21 DDX(j+3) ELEMENTLENGTH(s) 19 20 20 21 2.19615 VALUE(j+1) VALUE(j) 21 8.19615 "
     "VALUE(j+2) 21 7.0 VALUE(j+3)"},
    {"QZ_Eqn91",
     "20 21 DDX(j) ELEMENTLENGTH(s) 19 20 19 21 -7.0 VALUE(j) 21 8.19615 VALUE(j+1) 21 "
     "2.19615 VALUE(j+2) VALUE(j+3)"},
    {"QZ_Eqn92",
     "19 21 D2DX2(j+1) 40 ELEMENTLENGTH(s) 20 21 4.3923 VALUE(j+3) 19 20 21 16.3923 "
     "VALUE(j) 21 24.0 VALUE(j+1) 21 12.0 VALUE(j+2)"},
    {"QZ_Eqn93",
     "20 21 D2DX2(j+2) 40 ELEMENTLENGTH(s) 19 20 19 21 -4.3923 VALUE(j) 21 12.0 VALUE(j+1) "
     "21 24.0 VALUE(j+2) 21 16.3923 VALUE(j+3)"},
    {"QZ_Eqn94",
     "20 IDX(j+1) 21 ELEMENTLENGTH(s) 19 20 19 21 0.08978 VALUE(j) 21 0.12972 VALUE(j+1) "
     "21 0.01462 VALUE(j+2) 21 0.00645 VALUE(j+3)"},
    {"QZ_Eqn95",
     "20 IDX(j+2) 21 ELEMENTLENGTH(s) 20 19 19 21 -0.09623 VALUE(j) 21 0.3849 VALUE(j+1) "
     "21 0.3849 VALUE(j+2) 21 0.09623 VALUE(j+3)"},
    {"QZ_Eqn96",
     "20 IDX(j+3) 21 ELEMENTLENGTH(s) 19 19 20 21 0.00645 VALUE(j) 21 0.01462 VALUE(j+1) "
     "21 0.12972 VALUE(j+2) 21 0.08978 VALUE(j+3)"},
    {"QZ_Eqn97",
     "19 21 DDX(n) ELEMENTLENGTH(1) 20 VALUE(n+4) 19 20 19 21 -13.0 VALUE(n) 21 14.78831 "
     "VALUE(n+1) 21 2.66667 VALUE(n+2) 21 1.87836 VALUE(n+3)"},
    {"QZ_Eqn98",
     "20 21 DDX(n+1) ELEMENTLENGTH(s) 19 20 19 19 21 -5.32379 VALUE(n) 21 3.87298 "
     "VALUE(n+1) 21 2.06559 VALUE(n+2) 21 1.29099 VALUE(n+3) 21 0.67621 VALUE(n+4)"},
    {"QZ_Eqn99",
     "19 21 DDX(n+2) ELEMENTLENGTH(s) 20 21 1.5 VALUE(n+4) 19 20 21 1.5 VALUE(n) 21 "
     "3.22749 VALUE(n+1) 21 3.22749 VALUE(n+3)"},
    {"QZ_Eqn100",
     "20 21 DDX(n+3) ELEMENTLENGTH(s) 19 20 20 19 21 -0.67621 VALUE(n) 21 1.29099 "
     "VALUE(n+1) 21 2.06559 VALUE(n+2) 21 3.87298 VALUE(n+3) 21 5.32379 VALUE(n+4)"},
    {"QZ_Eqn101",
     "20 21 DDX(n+4) ELEMENTLENGTH(s) 19 20 19 20 VALUE(n) 21 1.87836 VALUE(n+1) 21 "
     "2.66667 VALUE(n+2) 21 14.78831 VALUE(n+3) 21 13.0 VALUE(n+4)"},
    {"QZ_Eqn102",
     "19 21 DDX(n) ELEMENTLENGTH(s) 20 VALUE(n+4) 19 20 19 21 -13.0 VALUE(n) 21 14.78831 "
     "VALUE(n+1) 21 2.66667 VALUE(n+2) 21 1.87836 VALUE(n+3)"},
    {"QZ_Eqn103",
     "20 21 D2DX2(n+1) 40 ELEMENTLENGTH(s) 19 20 19 20 21 53.2379 VALUE(n) 21 73.33333 "
     "VALUE(n+1) 21 26.66666 VALUE(n+2) 21 13.33333 VALUE(n+3) 21 6.7621 VALUE(n+4)"},
    {"QZ_Eqn104",
     "19 21 D2DX2(n+2) 40 ELEMENTLENGTH(s) 20 21 6.0 VALUE(n+4) 19 20 19 21 -6.0 VALUE(n) "
     "21 16.66667 VALUE(n+1) 21 21.33334 VALUE(n+2) 21 16.66667 VALUE(n+3)"},
    {"QZ_Eqn105",
     "20 21 D2DX2(n+3) 40 ELEMENTLENGTH(s) 19 20 19 20 21 6.7621 VALUE(n) 21 13.33333 "
     "VALUE(n+1) 21 26.66666 VALUE(n+2) 21 73.33333 VALUE(n+3) 21 53.2379 VALUE(n+4)"},
    {"QZ_Eqn106",
     "20 IDX(n+1) 21 ELEMENTLENGTH(s) 20 19 20 19 21 0.04824 VALUE(n) 21 0.06788 "
     "VALUE(n+1) 21 0.00499 VALUE(n+2) 21 0.00333 VALUE(n+3) 21 0.00176 VALUE(n+4)"},
    {"QZ_Eqn107",
     "20 IDX(n+2) 21 ELEMENTLENGTH(s) 19 20 19 19 21 -0.07949 VALUE(n) 21 0.27272 "
     "VALUE(n+1) 21 0.22722 VALUE(n+2) 21 0.06616 VALUE(n+3) 21 0.03301 VALUE(n+4)"},
    {"QZ_Eqn108",
     "20 IDX(n+3) 21 ELEMENTLENGTH(s) 20 19 19 20 21 0.03301 VALUE(n) 21 0.06616 "
     "VALUE(n+1) 21 0.22722 VALUE(n+2) 21 0.27272 VALUE(n+3) 21 0.07949 VALUE(n+4)"},
    {"QZ_Eqn109",
     "20 IDX(n+4) 21 ELEMENTLENGTH(s) 19 19 20 19 21 -0.00176 VALUE(n) 21 0.00333 "
     "VALUE(n+1) 21 0.00499 VALUE(n+2) 21 0.06788 VALUE(n+3) 21 0.04824 VALUE(n+4)"},
    {"QZ_If7",
     "11 DIRECTION(i) int 0"},
    {"QZ_If15",
     "11 DIRECTION(i) int 0"},
    {"QZ_If17",
     "11 DIRECTION(i) int 0"},
    {"QZ_If19",
     "11 DIRECTION(p) int 0"},

        {"QZ_If51", "11 DIRECTION(i) int 0"},
        {"QZ_If53", "11 DIRECTION(i) int 0"},
        {"QZ_If55", "11 DIRECTION(i) int 0"},
    };
    t["QZ_Eqn61"] = "15 19 21 DIRECTION(i) " + kCentral + " 21 20 int 1 DIRECTION(i) " + kAhead;
    t["QZ_Eqn64"] = "15 19 21 DIRECTION(i) " + kBehind + " 21 20 real 1.0 DIRECTION(i) " + kAhead;
    t["QZ_Eqn67"] = "15 19 21 DIRECTION(i) " + kBehind + " 21 20 int 1 DIRECTION(i) " + kCentral;
    t["QZ_Eqn65"] = "15 " + kBehind;
    t["QZ_Eqn66"] = t["QZ_Eqn63"];
    t["QZ_Eqn68"] = "15 " + kBehind;
    t["QZ_Eqn69"] = t["QZ_Eqn62"];
    return t;
  }();
  return table;
}

TEST(Streams, EveryEquationAndConditionAsWritten) {
  std::set<std::string> seen;
  for (const char* method :
       {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"})
    for (bool smoothing : {true, false}) {
      Config c(method);
      c.Lengths({0.55, 0.45}).Order(2).Integrals();
      if (!smoothing) c.NoSmoothing();
      DomainSheet d(c);
      ASSERT_TRUE(d.ok) << method << "\n" << d.s.Errors();
      const qzhost::ModelRecord& r = d.Variable();
      for (const auto& e : r.equations) {
        auto it = Written().find(e.name);
        ASSERT_NE(it, Written().end()) << e.name;
        std::string why;
        EXPECT_TRUE(qztest::domain::Written(r, e.stream, it->second, why))
            << method << " " << e.name << " (equation " << e.index << "): " << why << "\n"
            << qztest::Text(r, e.stream);
        seen.insert(e.name);
      }
      for (const auto& item : r.layout) {
        if (item.kind != qzhost::LayoutItem::Condition) continue;
        std::string why;
        EXPECT_TRUE(qztest::domain::Written(r, item.condition, Written().at(item.label), why))
            << method << " " << item.label << ": " << why;
        EXPECT_EQ(item.depth, 1);
        seen.insert(item.label);
      }
    }
  for (const auto& [name, stream] : Written())
    EXPECT_TRUE(seen.count(name)) << name << " never pushed";
  EXPECT_EQ(seen.size(), 109u + 7u);
}

}  // namespace
