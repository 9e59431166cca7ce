#include "host/connection.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/arrays.h"
#include "host/portbase.h"
#include "host/recorder.h"

namespace {

using Pairs = std::vector<std::pair<QZ_VarParam*, QZ_VarParam*>>;

QZ_VarParam* Variable(QZ_Containable* c) {
  auto* v = dynamic_cast<QZ_VarParam*>(c);
  return v && v->IsSolverVariable() ? v : nullptr;
}

// The variables both ports carry, by name and, within arrays, by key.
Pairs Shared(QZ_PortType& a, QZ_PortType& b) {
  Pairs out;
  for (int i = 0; i < a.PropertyCount(); ++i) {
    QZ_Containable* pa = a.Property(i);
    QZ_Containable* pb = b.FindProperty(pa->Name());
    if (!pb) continue;
    if (QZ_VarParam* va = Variable(pa)) {
      if (QZ_VarParam* vb = Variable(pb)) out.emplace_back(va, vb);
      continue;
    }
    QZ_Matrix* ma = pa->AsMatrix();
    QZ_Matrix* mb = pb->AsMatrix();
    if (!ma || !mb) continue;
    for (int k = 0; k < ma->ElementCount(); ++k) {
      QZ_Type* ea = ma->ElementAt(k);
      QZ_Type* eb = mb->ElementByKey(ea->Name());
      QZ_VarParam* va = Variable(ea);
      QZ_VarParam* vb = eb ? Variable(eb) : nullptr;
      if (va && vb) out.emplace_back(va, vb);
    }
  }
  return out;
}

QZ_PortType& Port(QZ_ModelType& model, QZ_Containable& end, QZ_Containable& other) {
  QZ_PortType* port = QZ_Connection::End(model, end, other, false);
  if (!port)
    throw std::logic_error("connection of " + qzhost::PathOf(&end, &model) + " and " +
                           qzhost::PathOf(&other, &model) + ": " +
                           qzhost::PathOf(&end, &model) +
                           (dynamic_cast<QZ_MULTIPORT_BaseType*>(&end)
                                ? " has no connection " + qzhost::PathOf(&other, &model)
                                : " is no port"));
  return *port;
}

}  // namespace

QZ_PortType* QZ_Connection::End(QZ_ModelType& model, QZ_Containable& end, QZ_Containable& other,
                                bool make) {
  auto* multiport = dynamic_cast<QZ_MULTIPORT_BaseType*>(&end);
  if (!multiport) return dynamic_cast<QZ_PortType*>(&end);
  std::string name = qzhost::PathOf(&other, &model);
  QZ_PortType* port = multiport->FindConnectionPort(name.c_str());
  if (port || !make) return port;
  port = multiport->CreateConnectionPort(name.c_str(), 0);
  if (port) port->ComponentList().SetCurrentValue(multiport->ComponentList().CurrentValue());
  return port;
}

void QZ_Connection::AddEquations(QZ_ModelType& model, QZ_ModelExtensions* x, const char* label,
                                 QZ_Containable& first, QZ_Containable& second, int group,
                                 int& count, long long** p, long long** q) {
  Pairs pairs = Shared(Port(model, first, second), Port(model, second, first));
  for (auto& [a, b] : pairs) {
    if (!x) {
      model.SetGroupLimits(group);
      ++count;
      model.AddNonZero(*a);
      model.AddNonZero(*b);
      continue;
    }
    model.AddEquation(label, count, group);
    x->AddOp(20, count - 1);
    x->AddTerm(*a, *p, *q, count - 1);
    x->AddTerm(*b, *p, *q, count - 1);
  }
}

int QZ_ModelType::Connection(QZ_Containable& first, QZ_Containable& second, int ordinal,
                             int context, int level) {
  QZ_PortType* a = QZ_Connection::End(*this, first, second, true);
  QZ_PortType* b = QZ_Connection::End(*this, second, first, true);
  if (!a || !b) {
    QZ_Containable& bad = a ? second : first;
    qzhost::detail::ReportStray("connection of " + qzhost::PathOf(&first, this) + " and " +
                                qzhost::PathOf(&second, this) + ": " +
                                qzhost::PathOf(&bad, this) + " is no port");
    return -1;
  }
  a->SetConnected(true);
  b->SetConnected(true);
  qzhost::ModelRecord* r = qzhost::detail::Current();
  if (!r) {
    qzhost::detail::ReportStray("connection of " + qzhost::PathOf(&first, nullptr) +
                                " while the host drives no model");
    return -1;
  }
  qzhost::AssignRecord join;
  join.target = dynamic_cast<QZ_VarParamProp*>(&first);
  join.connectTo = &second;
  join.ordinal = ordinal;
  join.context = context;
  join.level = level;
  r->assignments.push_back(std::move(join));
  return 0;
}
