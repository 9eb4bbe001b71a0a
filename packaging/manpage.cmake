# Writes the manual page from the program's own --help text, so the two cannot drift.
# Run as: cmake -DPROGRAM=<sepiro4040> -DVERSION=<x.y.z> -DOUTPUT=<sepiro4040.1> -P manpage.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lieferte keinen Hilfetext (${result}).")
endif()

# groff: backslashes and hyphens escaped, a line never starts with a control character.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(synopsis "")
set(description "")
set(options "")
set(part "synopsis")
foreach(line IN LISTS lines)
  if(part STREQUAL "synopsis")
    if(line STREQUAL "")
      set(part "description")
      continue()
    endif()
    string(REGEX MATCH "sepiro4040.*" call "${line}")
    roff("${call}" call)
    string(APPEND synopsis ".br\n${call}\n")
  elseif(part STREQUAL "description")
    if(line STREQUAL "")
      set(part "options")
      continue()
    endif()
    roff("${line}" text)
    string(APPEND description "${text}\n")
  elseif(line MATCHES "^  -")
    # An option: its name and arguments in the first 28 columns, its text after them.
    string(SUBSTRING "${line}" 2 26 term)
    string(STRIP "${term}" term)
    string(LENGTH "${line}" length)
    set(text "")
    if(length GREATER 28)
      string(SUBSTRING "${line}" 28 -1 text)
    endif()
    roff("${term}" term)
    roff("${text}" text)
    string(APPEND options ".TP\n.B ${term}\n${text}\n")
  elseif(NOT line STREQUAL "")
    # Deeper indented lines are entries of their own (the scenario commands), the rest continues.
    string(STRIP "${line}" text)
    roff("${text}" text)
    if(line MATCHES "^                              ")
      string(APPEND options ".br\n${text}\n")
    else()
      string(APPEND options "${text}\n")
    endif()
  endif()
endforeach()

file(WRITE ${OUTPUT} ".\\\" Aus \"sepiro4040 --help\" erzeugt.
.TH SEPIRO4040 1 \"\" \"sepiro4040 ${VERSION}\" \"Benutzerbefehle\"
.SH BEZEICHNUNG
sepiro4040 \\- Generalinspektion von Fettabscheideranlagen nach DIN 4040\\-100
.SH \"ÜBERSICHT\"
${synopsis}.SH BESCHREIBUNG
Sepiro 4040 erfasst die Generalinspektion einer Fettabscheideranlage, stuft jede Antwort in
Mängelklasse, Frist und Nachprüfung ein und erstellt Prüfbericht, Bemessungsdatenblatt,
Fotodokumentation, Skizzen und Betriebstagebuch.
.PP
${description}.SH OPTIONEN
${options}.SH DATEIEN
.TP
.I /usr/share/sepiro4040
Programmordner: Berichtsvorlagen, Skizzen, Darstellungen, Abscheiderkatalog, Hilfe.
.TP
.I ~/.config/Veltrion/Sepyro\\-4040/Sepira4040.ini
Benutzereinstellungen.
.TP
.I ~/.local/share/Veltrion/ProductIDSepiro4040.ini
Einstellungen des Rechners.
.TP
.I ~/Documents/Veltrion
Fotos, Berichtsvorlagen und Datenbanken des Benutzers (der Dokumente\\-Ordner der Sitzung).
.SH \"SIEHE AUCH\"
.BR libreoffice (1)
")
