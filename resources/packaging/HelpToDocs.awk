# Turns the desktop program's --help text (Qt's) into its manual page, so that the page cannot
# drift from the program. (varnholt-cli prints its own page: varnholt-cli help --man.)
#
# The help text is read as:
#   usage: PROG ARGS...         synopsis; indented lines right after it are more synopsis lines
#   a plain line                description (before the first section)
#   Heading:                    a section; its entries are indented "TERM  DESCRIPTION" lines
#                               (two or more spaces apart), deeper lines continue a description
#
# Variables: prog, version ("Varnholt 1.2.3"), date, extra (roff appended to the page).

function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

# ---- roff ----
function esc(s) { gsub(/\\/, "\\e", s); return s }
function esc_line(s) { s = esc(s); if (s ~ /^[.']/) s = "\\&" s; return s }
function esc_word(s) { s = esc(s); gsub(/-/, "\\-", s); return s }

# Options and command words bold, argument names italic, brackets and bars plain.
function style(text,    n, w, i, out, lead, core, tail) {
  n = split(text, w, / +/)
  out = ""
  for (i = 1; i <= n; ++i) {
    lead = w[i]; core = w[i]; tail = ""
    sub(/[^[|].*$/, "", lead)
    core = substr(core, length(lead) + 1)
    if (match(core, /(\]|\.\.\.|\))+$/)) { tail = substr(core, RSTART); core = substr(core, 1, RSTART - 1) }
    if (core ~ /^-/ || core ~ /^[a-z][a-z0-9-]*$/) core = "\\fB" esc_word(core) "\\fR"
    else if (core ~ /^[A-Z]/) core = "\\fI" esc_word(core) "\\fR"
    else core = esc_word(core)
    out = out (i > 1 ? " " : "") lead core tail
  }
  return out
}

# ---- reading the help ----
BEGIN { section = ""; nsec = 0; nsyn = 0; desc = ""; in_usage = 0 }

{ gsub(/\r/, "") }

/^[Uu]sage:[ \t]/ {
  line = trim(substr($0, 7))
  sub(/^[^ ]*/, prog, line)
  synopsis[++nsyn] = line
  in_usage = 1
  next
}
in_usage && /^[ \t]+[^ \t]/ {
  line = trim($0)
  sub(/^[^ ]*/, prog, line)
  synopsis[++nsyn] = line
  next
}
{ in_usage = 0 }

/^[A-Za-z][A-Za-z ]*:[ \t]*$/ {
  section = tolower(trim($0)); sub(/:$/, "", section)
  sec_name[++nsec] = section
  sec_entries[nsec] = 0
  sec_indent[nsec] = -1
  next
}

/^[ \t]*$/ { next }

nsec == 0 && /^[^ \t]/ { desc = desc (desc == "" ? "" : " ") trim($0); next }

/^[ \t]+/ && nsec > 0 {
  match($0, /^[ \t]*/)
  indent = RLENGTH
  k = sec_entries[nsec]
  if (sec_indent[nsec] < 0) sec_indent[nsec] = indent
  if (indent > sec_indent[nsec] && k > 0) {
    entry_desc[nsec, k] = trim(entry_desc[nsec, k] " " trim($0))
    next
  }
  line = trim($0)
  term = line; text = ""
  if (match(line, /[ \t][ \t]+/)) { term = substr(line, 1, RSTART - 1); text = trim(substr(line, RSTART)) }
  sec_entries[nsec] = ++k
  entry_term[nsec, k] = term
  entry_desc[nsec, k] = text
  next
}

# ---- writing ----
function man_page(    s, k, i, name_desc, heading, title, line) {
  title = toupper(prog); gsub(/-/, "\\-", title)
  print ".\\\" Generated from `" prog " --help` when the program is built; change the help text, not this file."
  print ".TH " title " 1 \"" date "\" \"" version "\" \"User Commands\""
  # Ragged right and no hyphenation: option names and file names stay whole.
  print ".ad l"
  print ".nh"
  print ".SH NAME"
  name_desc = desc
  sub(/\.( .*)?$/, "", name_desc)
  if (name_desc ~ /^[A-Z][a-z]/) name_desc = tolower(substr(name_desc, 1, 1)) substr(name_desc, 2)
  print esc_word(prog) " \\- " esc_line(name_desc)
  print ".SH SYNOPSIS"
  for (i = 1; i <= nsyn; ++i) { if (i > 1) print ".br"; print style(synopsis[i]) }
  if (desc != "") { print ".SH DESCRIPTION"; print esc_line(desc) }
  for (s = 1; s <= nsec; ++s) {
    heading = toupper(sec_name[s])
    print ".SH " heading
    for (k = 1; k <= sec_entries[s]; ++k) {
      print ".TP"
      print style(entry_term[s, k])
      if (entry_desc[s, k] != "") print esc_line(entry_desc[s, k])
    }
  }
  if (extra != "") while ((getline line < extra) > 0) print line
}

END { man_page() }
