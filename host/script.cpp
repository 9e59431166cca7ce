#include "host/script.h"

#include <atomic>

namespace {

std::atomic<long> g_constructions{0};
const QZ_Script* g_lastList = nullptr;
const char16_t* g_lastName = nullptr;
int g_lastOption = 0;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool SameName(const char* a, const char16_t* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (Lower(static_cast<unsigned char>(*a)) != Lower(*b)) return false;
  return *a == 0 && *b == 0;
}

}  // namespace

QZ_Script::QZ_Script(const char** table, int kind, int length)
    : m_table(table), m_kind(kind), m_length(length) {
  if (m_kind != -1 && m_table && m_table[0])
    for (const char** line = m_table + 1; *line; ++line) m_text += QZ_Wide(*line);
  ++g_constructions;
}

QZ_Script::~QZ_Script() {}

const char16_t* QZ_Script::Script(const QZ_Script* list, const char16_t* name, int option) {
  g_lastList = list;
  g_lastName = name;
  g_lastOption = option;
  if (!list || !name) return nullptr;
  for (const QZ_Script* s = list; !(s->m_kind == -1 && s->m_length == 0); ++s)
    if (s->m_table && SameName(s->m_table[0], name)) return s->m_text.c_str();
  return nullptr;
}

long QZ_Script::Constructions() { return g_constructions; }
const QZ_Script* QZ_Script::LastList() { return g_lastList; }
const char16_t* QZ_Script::LastName() { return g_lastName; }
int QZ_Script::LastOption() { return g_lastOption; }

std::u16string QZ_Wide(const char* text) {
  std::u16string out;
  for (; text && *text; ++text) out += static_cast<char16_t>(static_cast<unsigned char>(*text));
  return out;
}

std::string QZ_Narrow(const char16_t* text) {
  std::string out;
  for (; text && *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}
