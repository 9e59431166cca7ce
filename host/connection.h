// Connections a model makes between two ports below it.
//
// Decisions of this host:
// - A model joins two ports in its assignments (QZ_ModelType::Connection):
//   both read connected from then on, and the join is recorded among the
//   model's assignments with its ordinal, printed `connect <ordinal> <first>
//   <second>`. An end that is a multiport stands for its connection named
//   after the path of the other end below the model, made when it is new,
//   with the multiport's component list.
// - In its equations the model gives the join's equations
//   (QZ_Connection::AddEquations): one for each variable that both ends carry
//   (an array's elements by key, so compositions over the components they
//   share), in the first end's order, each named after the join's label, its
//   residual first minus second. A multiport end's connection must have been
//   made by the assignments.
#pragma once

#include "host/api.h"
#include "host/models.h"

class QZ_PortType;

class QZHOST_API QZ_Connection {
 public:
  // The port an end stands for below `model`: the end itself, or, for a
  // multiport, its connection named after the other end (made when `make`).
  // Null when there is none.
  static QZ_PortType* End(QZ_ModelType& model, QZ_Containable& end, QZ_Containable& other,
                          bool make);
  // The join's equations in statement group `group`; `count` is the model's
  // running equation count. Set-up when `x` is null: groups and non-zeros;
  // else names and streams, the pattern entries going to p and q. Throws
  // std::logic_error naming an end that is no port.
  static void AddEquations(QZ_ModelType& model, QZ_ModelExtensions* x, const char* label,
                           QZ_Containable& first, QZ_Containable& second, int group, int& count,
                           long long** p, long long** q);
};
