# Turns a program's --help text into its manual page (mode=man) or into the command table the
# shell completions read (mode=table), so that neither can drift from the program.
#
# The help text is read as:
#   usage: PROG ARGS...         synopsis; indented lines right after it are more synopsis lines
#   a plain line                description (before the first section)
#   Heading:                    a section; its entries are indented "TERM  DESCRIPTION" lines
#                               (two or more spaces apart), deeper lines continue a description
# In a section named "commands", a TERM is "COMMAND FORM | FORM ..." where each FORM is an
# optional subcommand word, [--option VALUE] groups and argument names; a DESCRIPTION made of
# [--option] groups applies to every form of the command.
#
# Argument and value names: with an extension (OUT.csv, FILE.csv|FILE.txt) they complete files of
# that type; FILE, IN, OUT, PATH, PEM, CODEPLUG (also with a digit, FILE2) any file; DIR a folder;
# lower-case words (yaml|json) themselves; anything else (ID, MODEL, KEY=VALUE) nothing.
#
# Variables: mode, prog, version ("Varnholt 1.2.3"), date, extra (roff appended to the page).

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

# ---- commands: forms, their options and arguments ----

# Splits a form into words, keeping "[...]" groups (with a trailing "...") as one word.
function words_of(s, out,    n, depth, c, i, w) {
  n = 0; depth = 0; w = ""
  for (i = 1; i <= length(s); ++i) {
    c = substr(s, i, 1)
    if (c == "[") depth++
    if (c == "]") depth--
    if (c == " " && depth == 0) { if (w != "") out[++n] = w; w = ""; continue }
    w = w c
  }
  if (w != "") out[++n] = w
  return n
}

# What a value or argument name completes to: f (file), f:EXT|EXT, d (folder), w:WORD|WORD
# (those words), - (nothing); "*" after it when it repeats.
function kind_of(name,    rep, parts, n, i, exts, e) {
  rep = ""
  if (name ~ /\.\.\.$/) { rep = "*"; sub(/\.\.\.$/, "", name) }
  if (name ~ /^[a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)*$/) return "w:" name rep
  n = split(name, parts, "|")
  exts = ""
  for (i = 1; i <= n; ++i) {
    if (!match(parts[i], /\.[A-Za-z0-9]+$/)) { exts = ""; break }
    e = tolower(substr(parts[i], RSTART + 1))
    exts = exts (exts == "" ? "" : "|") e
  }
  if (exts != "") return "f:" exts rep
  if (name ~ /(^|_)(FILE|IN|OUT|PATH|PEM|CODEPLUG)[0-9]*$/) return "f" rep
  if (name ~ /(^|_)DIR[0-9]*$/) return "d" rep
  return "-" rep
}

# Options inside a "[...]" group as "--name" or "--name=KIND"; "" when the group holds none.
function group_options(g,    inner, n, t, i, out) {
  inner = g
  sub(/^\[/, "", inner); sub(/\](\.\.\.)?$/, "", inner)
  n = split(inner, t, / +/)
  out = ""
  for (i = 1; i <= n; ++i) {
    if (t[i] !~ /^-/) continue
    if (i < n && t[i + 1] !~ /^-/ && t[i + 1] != "|") { out = out " " t[i] "=" kind_of(t[i + 1]); ++i }
    else out = out " " t[i]
  }
  return trim(out)
}

# One table line per form: c TAB command TAB subcommand TAB options TAB argument kinds.
function form_row(cmd, form, common,    n, w, i, sub_, opts, args, o) {
  n = words_of(form, w)
  sub_ = ""; opts = common; args = ""
  for (i = 1; i <= n; ++i) {
    if (w[i] ~ /^\[/) {
      o = group_options(w[i])
      if (o != "") { opts = trim(opts " " o); continue }
      w[i] = substr(w[i], 2); sub(/\](\.\.\.)?$/, "", w[i])
    }
    if (sub_ == "" && args == "" && w[i] ~ /^[a-z][a-z0-9-]*$/) { sub_ = w[i]; continue }
    args = trim(args " " kind_of(w[i]))
  }
  return "c\t" cmd "\t" (sub_ == "" ? "." : sub_) "\t" (opts == "" ? "." : opts) "\t" (args == "" ? "." : args)
}

# The forms of one commands entry: forms[i] is the text after the command word; returns the
# number of forms and sets common_text (the options for all forms) and note (a description).
function split_forms(term, text, forms,    n, rest, parts, i, cw, nw, g) {
  cmd_word = term; sub(/ .*$/, "", cmd_word)
  rest = trim(substr(term, length(cmd_word) + 1))
  n = split(rest, parts, / \| /)
  for (i = 1; i <= n; ++i) forms[i] = trim(parts[i])
  common_text = ""; note = ""
  nw = words_of(text, cw)
  for (i = 1; i <= nw; ++i) {
    if (cw[i] ~ /^\[/ && group_options(cw[i]) != "") common_text = trim(common_text " " cw[i])
    else note = trim(note " " cw[i])
  }
  return n
}

# ---- writing ----
function man_page(    s, k, i, n, forms, name_desc, heading, title, last_cmd, line) {
  title = toupper(prog); gsub(/-/, "\\-", title)
  print ".\\\" Generated from `" prog " --help` when the program is built; change the help text, not this file."
  print ".TH " title " 1 \"" date "\" \"" version "\" \"User Commands\""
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
      if (sec_name[s] == "commands") {
        n = split_forms(entry_term[s, k], entry_desc[s, k], forms)
        # Forms of one command stay together; a blank line goes between commands.
        for (i = 1; i <= n; ++i) {
          print (i == 1 && cmd_word != last_cmd) ? ".TP" : ".TQ"
          print style(trim(cmd_word " " forms[i] " " common_text))
        }
        last_cmd = cmd_word
        if (note ~ /^\(.*\)$/) note = substr(note, 2, length(note) - 2)
        if (note != "") print esc_line(note)
      } else {
        print ".TP"
        print style(entry_term[s, k])
        if (entry_desc[s, k] != "") print esc_line(entry_desc[s, k])
      }
    }
  }
  if (extra != "") while ((getline line < extra) > 0) print line
}

function table(    s, k, i, n, forms, common, g, nw, cw, o) {
  for (s = 1; s <= nsec; ++s) {
    for (k = 1; k <= sec_entries[s]; ++k) {
      if (sec_name[s] == "commands") {
        n = split_forms(entry_term[s, k], entry_desc[s, k], forms)
        common = ""
        nw = words_of(common_text, cw)
        for (i = 1; i <= nw; ++i) common = trim(common " " group_options(cw[i]))
        for (i = 1; i <= n; ++i) print form_row(cmd_word, forms[i], common)
      } else if (sec_name[s] == "options") {
        o = entry_term[s, k]
        gsub(/,/, " ", o)
        print "g\t" group_options("[" o "]")
      }
    }
  }
}

END {
  if (mode == "man") man_page()
  else if (mode == "table") table()
  else { print "HelpToDocs.awk: mode must be man or table" > "/dev/stderr"; exit 2 }
}
