#include "host/arrays.h"

#include <cctype>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "host/ceiling.h"
#include "host/foldhash.h"
#include "host/recorder.h"

using qzhost::detail::FoldEqual;
using qzhost::detail::FoldHash;

struct QZ_Matrix::Impl {
  std::string signature;
  std::vector<QZ_Set*> sets;  // one per index, once dimensioned
  struct Element {
    std::string key;   // the tuple as the sets spell it: "A,2"
    QZ_Type* object;
  };
  std::vector<Element> elements;  // in tuple order, the first index outermost
  // Lookup: the position of every index value in its set as it was when the
  // elements were made, and the element of every tuple of positions (null
  // where none could be made); elements made outside the sets by key.
  std::vector<std::unordered_map<std::string, int, FoldHash, FoldEqual>> textPositions;
  // The sets' values when the elements were made: while they stand, there
  // is nothing to make again, and a text index that is one of their own
  // element texts is found by its address.
  std::vector<SUValue> madeFor;
  std::vector<std::unordered_map<int, int>> intPositions;
  std::vector<std::size_t> strides;
  std::vector<QZ_Type*> grid;
  std::unordered_map<std::string, std::size_t, FoldHash, FoldEqual> byKey;  // position in elements
  QZ_Type* standIn = nullptr;
  bool makeOnUse = false;  // an element asked for that is missing is made and kept

  void Reindex() {
    byKey.clear();
    for (std::size_t i = 0; i < elements.size(); ++i) byKey[elements[i].key] = i;
  }
  std::string KeyOf(const QZ_Index* idx) const {
    std::string key;
    for (std::size_t k = 0; k < signature.size(); ++k) {
      if (k) key += ',';
      key += signature[k] == 'S' ? std::string(idx[k].text ? idx[k].text : "")
                                 : std::to_string(idx[k].integer);
    }
    return key;
  }
  // The element of a tuple from the grid, or null.
  QZ_Type* FromGrid(const QZ_Index* idx) const {
    if (grid.empty() || strides.size() != signature.size()) return nullptr;
    std::size_t at = 0;
    for (std::size_t k = 0; k < signature.size(); ++k) {
      int position;
      if (signature[k] == 'S') {
        position = madeFor[k].PositionOf(idx[k].text);
        if (position < 0) {
          const auto& m = textPositions[k];
          auto it = m.find(std::string_view(idx[k].text ? idx[k].text : ""));
          if (it == m.end()) return nullptr;
          position = it->second;
        }
      } else {
        const auto& m = intPositions[k];
        auto it = m.find(idx[k].integer);
        if (it == m.end()) return nullptr;
        position = it->second;
      }
      at += static_cast<std::size_t>(position) * strides[k];
    }
    return at < grid.size() ? grid[at] : nullptr;
  }
  // Elements kept now, counted against the ceiling.
  void Counted(std::size_t before) {
    qzhost::detail::CountArrayElements(static_cast<long long>(elements.size()) -
                                       static_cast<long long>(before));
  }
  void Clear() {
    for (auto& e : elements) delete e.object;
    qzhost::detail::CountArrayElements(-static_cast<long long>(elements.size()));
    elements.clear();
    byKey.clear();
    grid.clear();
    madeFor.clear();
    delete standIn;
    standIn = nullptr;
  }
};

QZ_Matrix::QZ_Matrix(const char* signature) : m_p(new Impl) { m_p->signature = signature; }

QZ_Matrix::QZ_Matrix(const QZ_Matrix& other) : QZ_Type(other), m_p(new Impl) {
  m_p->signature = other.m_p->signature;
}

QZ_Matrix::QZ_Matrix(QZ_Matrix&& other) noexcept : QZ_Type(other), m_p(other.m_p) {
  other.m_p = new Impl;
  other.m_p->signature = m_p->signature;
  for (auto& e : m_p->elements) e.object->SetIdentity(this, e.key.c_str(), nullptr, nullptr, 0);
}

QZ_Matrix& QZ_Matrix::operator=(const QZ_Matrix& other) {
  QZ_Type::operator=(other);
  if (this == &other) return *this;
  for (auto& e : m_p->elements) {
    auto it = other.m_p->byKey.find(e.key);
    if (it == other.m_p->byKey.end()) continue;
    auto* to = dynamic_cast<QZ_VarParamProp*>(e.object);
    auto* from = dynamic_cast<QZ_VarParamProp*>(other.m_p->elements[it->second].object);
    if (to && from) to->SetCurrentValue(from->CurrentValue());
  }
  return *this;
}

QZ_Matrix& QZ_Matrix::operator=(QZ_Matrix&& other) noexcept {
  return *this = static_cast<const QZ_Matrix&>(other);
}

QZ_Matrix::~QZ_Matrix() {
  m_p->Clear();
  delete m_p;
}

const char* QZ_Matrix::TypeName() const { return "QZ_Matrix"; }
QZ_Matrix* QZ_Matrix::AsMatrix() { return this; }
const char* QZ_Matrix::QZ_ContainerId() { return "QZ_Matrix"; }
const char* QZ_Matrix::Signature() const { return m_p->signature.c_str(); }
int QZ_Matrix::Arity() const { return static_cast<int>(m_p->signature.size()); }
int QZ_Matrix::ElementCount() const { return static_cast<int>(m_p->elements.size()); }

QZ_Type* QZ_Matrix::ElementAt(int i) const {
  if (i < 0 || i >= ElementCount()) return nullptr;
  return m_p->elements[static_cast<std::size_t>(i)].object;
}

QZ_Type* QZ_Matrix::ElementByKey(const char* key) const {
  std::string text = key ? key : "";
  // Blanks after the separators are not part of an index.
  std::string packed;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == ' ' && i > 0 && text[i - 1] == ',')) packed += text[i];
  auto it = m_p->byKey.find(packed);
  return it == m_p->byKey.end() ? nullptr : m_p->elements[it->second].object;
}

int QZ_Matrix::DimensionSize(int position) const {
  QZ_Set* set = DimensionSet(position);
  return set ? set->CurrentValue().SetSize() : 0;
}

int QZ_Matrix::ArgumentCount() const {
  if (!IsDimensioned()) return 0;
  int n = 1;
  for (int k = 0; k < Arity(); ++k) n *= DimensionSize(k);
  return n;
}

QZ_Type& QZ_Matrix::ElementInArgumentOrder(int i) {
  std::vector<std::string> texts(static_cast<std::size_t>(Arity()));
  std::vector<QZ_Index> indices(static_cast<std::size_t>(Arity()));
  for (int k = 0; k < Arity(); ++k) {
    int size = DimensionSize(k);
    int at = size ? i % size : 0;
    i = size ? i / size : 0;
    const SUValue& set = DimensionSet(k)->CurrentValue();
    texts[static_cast<std::size_t>(k)] = set.String(at);
    indices[static_cast<std::size_t>(k)] = {set.Integer(at), texts[static_cast<std::size_t>(k)].c_str()};
  }
  return Lookup(indices.data());
}

int QZ_Matrix::PortCount(bool) const { return ElementCount(); }

QZ_Type* QZ_Matrix::GetPort(int& index, bool) {
  if (index >= 0 && index < ElementCount()) {
    QZ_Type* port = ElementAt(index);
    index = -1;
    return port;
  }
  index -= ElementCount();
  return nullptr;
}

bool QZ_Matrix::IsDimensioned() const {
  return static_cast<int>(m_p->sets.size()) == Arity();
}

QZ_Set* QZ_Matrix::DimensionSet(int position) const {
  if (position < 0 || position >= static_cast<int>(m_p->sets.size())) return nullptr;
  return m_p->sets[static_cast<std::size_t>(position)];
}

void QZ_Matrix::SetDimSets(QZ_Set* const* sets, int count) {
  m_p->sets.clear();
  for (int k = 0; k < count; ++k) {
    QZ_Set* s = sets[k];
    bool wantText = m_p->signature[static_cast<std::size_t>(k)] == 'S';
    bool isText = (s->ValueKind() & QZ_VT_STRING) == QZ_VT_STRING;
    if (wantText != isText) {
      qzhost::detail::ReportStray(std::string("array ") + Name() + ": index " +
                                  std::to_string(k + 1) + " is dimensioned over " +
                                  (*s->Name() ? s->Name() : s->TypeName()) + ", a set of " +
                                  (isText ? "texts" : "integers"));
      m_p->sets.clear();
      return;
    }
    m_p->sets.push_back(s);
  }
}

int QZ_Matrix::NewElements() {
  if (!IsDimensioned()) return 0;
  std::size_t n = m_p->sets.size();
  if (m_p->madeFor.size() == n) {
    bool same = true;
    for (std::size_t k = 0; k < n && same; ++k)
      same = m_p->madeFor[k] == m_p->sets[k]->CurrentValue();
    if (same && (m_p->makeOnUse || m_p->elements.size() == m_p->grid.size())) return 0;
  }
  // The product of the sets' sizes, within the ceiling for the arrays of
  // the whole run; past it, the array holds nothing and says why.
  long long total = 1, big = 0;
  for (std::size_t k = 0; k < n; ++k) {
    long long size = m_p->sets[k]->CurrentValue().SetSize();
    constexpr long long most = std::numeric_limits<long long>::max();
    total = size != 0 && total > most / size ? most : total * size;
    // A set past the ceiling is refused even where another set is empty:
    // its positions alone would pass it.
    if (size > qzhost::MaxElements()) big = size;
  }
  if (big > total) total = big;
  long long others = qzhost::LiveArrayElements() - static_cast<long long>(m_p->elements.size());
  if (total > qzhost::MaxElements() - others) {
    std::string what = std::string("array ") + Name();
    std::string message = qzhost::CeilingMessage(what.c_str(), total);
    if (total <= qzhost::MaxElements())
      message += " with the " + std::to_string(others) + " elements of the other arrays";
    for (std::size_t k = 0; k < n; ++k)
      message += (k ? " x " : ": ") + std::to_string(m_p->sets[k]->CurrentValue().SetSize());
    qzhost::detail::ReportOnce(message);
    m_p->Clear();
    m_p->madeFor.clear();
    return -1;
  }
  std::size_t before = m_p->elements.size();
  m_p->madeFor.clear();
  for (std::size_t k = 0; k < n; ++k) m_p->madeFor.push_back(m_p->sets[k]->CurrentValue());
  // The positions of the index values, and the strides of the grid.
  m_p->textPositions.assign(n, {});
  m_p->intPositions.assign(n, {});
  m_p->strides.assign(n, 1);
  std::size_t cells = 1;
  for (std::size_t k = n; k-- > 0;) {
    const SUValue& set = m_p->sets[k]->CurrentValue();
    m_p->strides[k] = cells;
    cells *= static_cast<std::size_t>(set.SetSize());
    for (int i = 0; i < set.SetSize(); ++i) {
      if (m_p->signature[k] == 'S') {
        m_p->textPositions[k].emplace(set.String(i), i);
      } else {
        m_p->intPositions[k].emplace(set.Integer(i), i);
      }
    }
  }
  // Every tuple of the sets' product, the first index outermost.
  std::vector<std::string> tuples;
  tuples.reserve(cells);
  for (std::size_t t = 0; t < cells; ++t) {
    std::string key;
    for (std::size_t k = 0; k < n; ++k) {
      const SUValue& set = m_p->sets[k]->CurrentValue();
      int size = set.SetSize();
      int at = static_cast<int>((t / m_p->strides[k]) % static_cast<std::size_t>(size));
      if (k) key += ',';
      key += set.String(at);
    }
    tuples.push_back(std::move(key));
  }
  std::unordered_map<std::string, QZ_Type*, FoldHash, FoldEqual> have;
  std::unordered_map<std::string, bool, FoldHash, FoldEqual> wanted;
  for (const auto& t : tuples) wanted[t] = true;
  std::vector<Impl::Element> kept;  // made on use, outside the sets
  for (auto& e : m_p->elements) {
    if (wanted.count(e.key))
      have[e.key] = e.object;
    else if (m_p->makeOnUse)
      kept.push_back(e);
    else
      delete e.object;
  }
  m_p->elements.clear();
  m_p->grid.assign(cells, nullptr);
  int created = 0;
  bool failed = false;
  for (std::size_t g = 0; g < tuples.size(); ++g) {
    const std::string& t = tuples[g];
    auto it = have.find(t);
    if (it != have.end()) {
      m_p->elements.push_back({t, it->second});
      m_p->grid[g] = it->second;
      continue;
    }
    QZ_Type* element = nullptr;
    try {
      element = NewElement();
    } catch (const std::exception& ex) {
      qzhost::detail::ReportStray(std::string("array ") + Name() + ": element " + t +
                                  " could not be made: " + ex.what());
    } catch (...) {
      qzhost::detail::ReportStray(std::string("array ") + Name() + ": element " + t +
                                  " could not be made");
    }
    if (!element) {
      if (!failed)
        qzhost::detail::ReportStray(std::string("array ") + Name() + ": no element for " + t);
      failed = true;
      continue;
    }
    element->SetIdentity(this, t.c_str(), nullptr, nullptr, 0);
    m_p->elements.push_back({t, element});
    m_p->grid[g] = element;
    ++created;
  }
  m_p->elements.insert(m_p->elements.end(), kept.begin(), kept.end());
  m_p->Reindex();
  m_p->Counted(before);
  return failed ? -1 : created;
}

QZ_Type* QZ_Matrix::CreateMissingArrayElement(const char* key) {
  std::string k = key ? key : "";
  auto it = m_p->byKey.find(k);
  if (it != m_p->byKey.end()) return m_p->elements[it->second].object;
  QZ_Type* element = NewElement();
  if (!element) return nullptr;
  element->SetIdentity(this, k.c_str(), nullptr, nullptr, 0);
  m_p->elements.push_back({k, element});
  m_p->Counted(m_p->elements.size() - 1);
  m_p->byKey.emplace(std::move(k), m_p->elements.size() - 1);
  return element;
}

QZ_Type* QZ_Matrix::FindIndex(const QZ_Index* indices) const {
  if (QZ_Type* found = m_p->FromGrid(indices)) return found;
  // An element made outside the sets (CreateMissingArrayElement).
  if (m_p->byKey.empty()) return nullptr;
  auto it = m_p->byKey.find(m_p->KeyOf(indices));
  return it == m_p->byKey.end() ? nullptr : m_p->elements[it->second].object;
}

void QZ_Matrix::MakeElementsOnUse() { m_p->makeOnUse = true; }

QZ_Type* QZ_Matrix::ElementAskedFor(const char* key) {
  if (QZ_Type* found = ElementByKey(key)) return found;
  if (!m_p->makeOnUse) return nullptr;
  // A tuple of the array's arity, its whole-number indices whole numbers.
  std::string text = key ? key : "", normal, part;
  std::istringstream in(text);
  std::size_t k = 0;
  for (; std::getline(in, part, ','); ++k) {
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    if (k >= m_p->signature.size() || part.empty()) return nullptr;
    if (m_p->signature[k] == 'I') {
      std::size_t used = 0;
      int value = 0;
      try {
        value = std::stoi(part, &used);
      } catch (const std::exception&) {
        return nullptr;
      }
      if (used != part.size()) return nullptr;
      part = std::to_string(value);
    }
    normal += (k ? "," : "") + part;
  }
  if (k != m_p->signature.size()) return nullptr;
  return CreateMissingArrayElement(normal.c_str());
}

QZ_Type& QZ_Matrix::Lookup(const QZ_Index* indices) {
  if (QZ_Type* found = FindIndex(indices)) return *found;
  if (m_p->makeOnUse)
    if (QZ_Type* made = CreateMissingArrayElement(m_p->KeyOf(indices).c_str())) return *made;
  qzhost::ModelRecord* r = qzhost::detail::Current();
  std::string what = qzhost::PathOf(this, r ? r->model : nullptr) + "(" + m_p->KeyOf(indices) + ")";
  if (r && r->phase == qzhost::ModelRecord::Phase::Assignments)
    qzhost::detail::Warn(what + " has no element; what is assigned to it goes nowhere");
  else
    qzhost::detail::ReportStray(what + " has no element");
  if (!m_p->standIn) {
    QZ_Type* standIn = NewElement();
    if (!standIn) throw std::bad_alloc();
    standIn->SetIdentity(this, "?", nullptr, nullptr, 0);
    standIn->MarkStandIn();
    m_p->standIn = standIn;
  }
  return *m_p->standIn;
}

#define QZ_EXPAND(...) __VA_ARGS__
#define QZ_ARRAY_BASE(SIG, PARAMS, ARGS, SETS, SETARGS, NAMES)                                       \
  QZ_BASE_##SIG::QZ_BASE_##SIG() : QZ_Matrix(#SIG) {}                                        \
  QZ_BASE_##SIG::QZ_BASE_##SIG(const QZ_BASE_##SIG& other) : QZ_Matrix(other) {}             \
  QZ_BASE_##SIG::QZ_BASE_##SIG(QZ_BASE_##SIG&& other) noexcept                               \
      : QZ_Matrix(static_cast<QZ_Matrix&&>(other)) {}                                        \
  QZ_BASE_##SIG& QZ_BASE_##SIG::operator=(const QZ_BASE_##SIG& other) {                      \
    QZ_Matrix::operator=(other);                                                             \
    return *this;                                                                            \
  }                                                                                          \
  QZ_BASE_##SIG& QZ_BASE_##SIG::operator=(QZ_BASE_##SIG&& other) noexcept {                  \
    QZ_Matrix::operator=(static_cast<QZ_Matrix&&>(other));                                   \
    return *this;                                                                            \
  }                                                                                          \
  QZ_BASE_##SIG::~QZ_BASE_##SIG() = default;                                                 \
  QZ_Type* QZ_BASE_##SIG::Find PARAMS const {                                                \
    const QZ_Index indices[] = {QZ_EXPAND ARGS};                                             \
    return FindIndex(indices);                                                               \
  }                                                                                          \
  QZ_Type& QZ_BASE_##SIG::Get PARAMS {                                                       \
    const QZ_Index indices[] = {QZ_EXPAND ARGS};                                             \
    return Lookup(indices);                                                                  \
  }                                                                                          \
  void QZ_BASE_##SIG::SetDim SETS {                                                          \
    QZ_Set* const sets[] = {QZ_EXPAND SETARGS};                                              \
    SetDimSets(sets, static_cast<int>(sizeof sets / sizeof sets[0]));                        \
  }
#include "host/arraysigs.def"
#undef QZ_ARRAY_BASE
