#pragma once

#include <QStringList>
#include <QTextStream>

namespace documents {

// `sepiro4040 --fill TEMPLATE.docx VALUES.txt OUT.docx`; `args` are the three
// paths (a leading "--fill" is skipped). Each line of VALUES.txt (UTF-8) is
//   Name=text     text field ("\n" in the text is a line break)
//   Name=[x]      check box ticked; Name=[ ] cleared
//   Name=@a.jpg   picture at bookmark Name
//   Name=<b.docx  document inserted at bookmark Name
//   -Name         content of bookmark Name removed
// Lines end in CR LF, LF or CR; a line that is not UTF-8 is an error. Empty
// lines and lines starting with # are skipped; relative paths are taken
// from the folder of VALUES.txt. All errors go to `err` with their line numbers
// and no output is written. Returns 0 on success, 1 on a fill error, 2 on a usage error.
int runFill(const QStringList &args, QTextStream &err);

} // namespace documents
