#!/usr/bin/env python3
"""Writes the seed corpus of every harness, fuzz/seeds/<table>/: for each
entry of the table, one input with plain arguments and one whose texts
alias each other, in the input format that fuzz/decoder.cpp reads. Run it
again when a table or the format changes; it keeps the findings' inputs
(files named hallazgo-*)."""
import os
import re
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROW = re.compile(r'\{"([A-Za-z0-9_]+)",\s*"([A-Za-z]*)",|ZT_CLI_WIDE\(([A-Za-z0-9_]+),\s*"([A-Za-z]*)"')


def tables():
    with open(os.path.join(ROOT, "cli", "tables.def")) as f:
        return re.findall(r"^ZT_CLI_TABLE\(([A-Za-z0-9_]+)\)", f.read(), re.M)


def rows(table):
    familia, tema = table.split("_", 1)
    with open(os.path.join(ROOT, "cli", familia, tema + ".cpp")) as f:
        found = []
        for entry, params, pair, pair_params in ROW.findall(f.read()):
            if entry:
                found.append((entry, params))
            else:  # a wide pair: the located form, then its twin
                found.append(("widestr_nousar_" + pair, pair_params + "m"))
                found.append(("widestr_fun_" + pair, pair_params))
        return found


def text(units, wide):
    out = bytearray([len(units)])
    for u in units:
        if wide and u >= 0xF0:
            out += bytes([0xF0, u & 0xFF, u >> 8])
        else:
            out.append(u)
    return out


def byte_units(s):
    return list(s.encode("cp1252"))


def wide_units(s):
    raw = s.encode("utf-16-le")
    return [raw[i] | raw[i + 1] << 8 for i in range(0, len(raw), 2)]


SMALL = 0x40  # a number header below 0xC0: the value h - 0x40


def seed(index, params, alias):
    out = bytearray([index, 0])
    texts = 0
    for kind in params:
        if kind in "sSwW":
            wide = kind in "wW"
            if alias and texts > 0:
                out += bytes([0xF0, 1])  # the first earlier text, from unit 1
            else:
                sample = ["Año 1996: «camión»", "ca", "ñ"][texts % 3]
                out += text(wide_units(sample) if wide else byte_units(sample), wide)
            texts += 1
        elif kind in "lL":
            wide = kind == "L"
            out.append(2)
            for e in ["a b", "c"]:
                out += text(wide_units(e) if wide else byte_units(e), wide)
            out.append(0)
        elif kind == "m":
            out += text(byte_units("ejemplo"), False) + bytes([SMALL + 1])
        elif kind == "x":
            out += text([0x00, 0xAB, 0xFF], False)
        elif kind == "c":
            out.append(ord("a"))
        elif kind in "CK":
            out.append(ord("a"))
            if kind == "K":
                out.append(0)
        elif kind == "o":
            out += bytes([SMALL + 40, 0])
        elif kind in "zuihb":
            out.append(SMALL + 2)
        elif kind in "BUpP":
            out += bytes([SMALL + 1, 0])
        elif kind in "YrR":
            out.append(0)
        elif kind in "fF":
            wide = kind == "F"
            formato = "%d|%s|%5.2f|%c"
            out += text(wide_units(formato) if wide else byte_units(formato), wide)
            out += bytes([0] * 4)  # "7" for every conversion
        else:
            raise SystemExit("unknown parameter kind %s" % kind)
    return bytes(out)


def main():
    base = os.path.join(ROOT, "fuzz", "seeds")
    for table in tables():
        folder = os.path.join(base, table)
        kept = {}
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                if name.startswith("hallazgo-"):
                    with open(os.path.join(folder, name), "rb") as f:
                        kept[name] = f.read()
            shutil.rmtree(folder)
        os.makedirs(folder)
        for name, data in kept.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        for index, (entry, params) in enumerate(rows(table)):
            for alias in (False, True):
                if alias and sum(params.count(k) for k in "sSwW") < 2:
                    continue
                name = entry + ("-alias" if alias else "")
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(seed(index, params, alias))


if __name__ == "__main__":
    main()
