// A script a model carries for the host: its name and lines, one entry of a
// list closed by the entry (-1, 0). The host asks a model for a script by
// name through the model's Script slot; a model with scripts keeps its list
// and answers through the static lookup.
#pragma once

#include <string>

#include "host/api.h"

class QZHOST_API QZ_Script {
 public:
  // `table`: the script's name, then its lines, then a null pointer. `kind`
  // is 0 for a script, -1 for the entry that closes a list; `length` is the
  // byte count of the lines together.
  QZ_Script(const char** table, int kind, int length);
  ~QZ_Script();
  QZ_Script(const QZ_Script&) = delete;
  QZ_Script& operator=(const QZ_Script&) = delete;

  // The text of the script named `name` (without regard to case) in `list`,
  // walked up to its closing entry: the lines joined, as 16-bit text that
  // lives as long as the entry; null for a name the list lacks.
  static const char16_t* Script(const QZ_Script* list, const char16_t* name, int option);

  // What the host saw, for its checks: script objects constructed so far,
  // and the list, name and option of the last lookup.
  static long Constructions();
  static const QZ_Script* LastList();
  static const char16_t* LastName();
  static int LastOption();

 private:
  const char** m_table;
  int m_kind;
  int m_length;
  std::u16string m_text;
};

// 16-bit text from 8-bit text and back (the scripts' characters are ASCII).
QZHOST_API std::u16string QZ_Wide(const char* text);
QZHOST_API std::string QZ_Narrow(const char16_t* text);
