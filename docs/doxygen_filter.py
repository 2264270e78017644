#!/usr/bin/env python3
"""Reads a public header and prints it as Doxygen reads it.

The headers keep plain C comments: the comment right above a declaration
is its documentation, and it covers the declarations that follow it up to
a blank line or the next comment (a widestr_fun_ twin below its
widestr_nousar_ entry, the forms of one operation). This filter makes each
such comment a Doxygen comment, wraps the declarations it covers in a
member group (so that each gets that documentation), makes the file's
first comment the file's own, and turns a comment after a member on its
line into that member's. Comments followed by a blank line (the section
titles, the notes that cover a section) stay plain. Characters that
Doxygen would read as commands are escaped outside `code` spans and
quoted texts, which it reads as they stand.
"""
import re
import sys

ESCAPES = {"\\": "\\\\", "@": "\\@", "<": "\\<", ">": "\\>", "&": "\\&", "%": "\\%", "#": "\\#"}


def escape_plain(text):
    text = "".join(ESCAPES.get(c, c) for c in text)
    # An underscore at either end of a word would start or end emphasis.
    return re.sub(r"(?<![A-Za-z0-9])_|_(?![A-Za-z0-9])", r"\\_", text)


def escape(text):
    # Doxygen reads `code` spans and "quoted texts" (the report texts) as
    # they stand.
    parts = re.split(r"(`[^`]*`|\"[^\"]*\")", text)
    return "".join(p if p[:1] in ("`", '"') else escape_plain(p) for p in parts)


def comment_end(lines, i):
    while "*/" not in lines[i]:
        i += 1
    return i


def depth_change(line):
    code = re.sub(r"/\*.*?\*/", "", line)
    return code.count("{") - code.count("}")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    out = []
    first = True
    depth = 0
    grouping = False
    i = 0
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        ends_group = stripped == "" or stripped.startswith("/*") or stripped.startswith("#") \
            or stripped.startswith("ZT_EXTERN_C")
        if grouping and ends_group:
            out.append("/**@}*/")
            grouping = False
        if stripped.startswith("/*"):
            j = comment_end(lines, i)
            body = escape("\n".join(lines[i:j + 1])).split("\n")
            follows = lines[j + 1].strip() if j + 1 < len(lines) else ""
            if first:
                body[0] = body[0].replace("/*", "/** \\file\n", 1)
                first = False
            elif follows and not follows.startswith("/*"):
                body[0] = body[0].replace("/*", "/**", 1)
                if depth == 0 and not follows.startswith("#"):
                    out.append("/**@{*/")
                    grouping = True
            out.extend(body)
            i = j + 1
            continue
        # A member's own comment after it on its line.
        line = re.sub(r"/\*(?!\*)(.*)\*/\s*$", lambda m: "/**<" + escape(m.group(1)) + "*/", line)
        depth += depth_change(line)
        out.append(line)
        i += 1
    if grouping:
        out.append("/**@}*/")
    sys.stdout.write("\n".join(out))


main()
