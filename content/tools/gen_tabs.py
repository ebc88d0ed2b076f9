#!/usr/bin/env python3
"""Writes the config-table sources in content/tabs/ (one CSV per table).

The CSVs are the sources the build packs; this script is how we author the
bulk of them. Columns come from the row classes in core/tables/Template/, so
the field lists are declared in one place only. Run it from anywhere:
    python3 content/tools/gen_tabs.py
"""
import csv
import io
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATE_DIR = os.path.join(ROOT, 'core', 'tables', 'Template')
OUT_DIR = os.path.join(ROOT, 'content', 'tabs')


def read_layouts():
    """Table name -> [(field, 'i' or 's')] from the row class headers."""
    layouts = {}
    macros = {}
    # static_3mins_director.h builds on the level director's macros: read that first.
    for fname in sorted(os.listdir(TEMPLATE_DIR), key=lambda f: f != 'static_level_director.h'):
        text = open(os.path.join(TEMPLATE_DIR, fname), encoding='utf-8').read()
        for m in re.finditer(r'#define (\w+)\(F\)((?:.*\\\n)*.*)', text):
            fields = []
            for item in re.finditer(r'(\w+)\(F\)|F\(std::(int32_t|string), (\w+)\)', m.group(2)):
                if item.group(1):
                    fields += macros[item.group(1)]
                else:
                    fields.append((item.group(3), 'i' if item.group(2) == 'int32_t' else 's'))
            macros[m.group(1)] = fields
        for m in re.finditer(r'QM_TABLE_ROW\((\w+), \w+, (\w+)\)', text):
            layouts[m.group(1)] = macros[m.group(2)]
    return layouts


LAYOUTS = read_layouts()
TABLES = {name: [] for name in LAYOUTS}


def add(table, **values):
    """Appends a row; fields not given are 0 or the empty string."""
    layout = LAYOUTS[table]
    unknown = set(values) - {f for f, _ in layout}
    if unknown:
        raise KeyError(f'{table}: no fields {sorted(unknown)}')
    TABLES[table].append(values)


def write_all():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, layout in LAYOUTS.items():
        buf = io.StringIO()
        w = csv.writer(buf, lineterminator='\n')
        w.writerow([f for f, _ in layout])
        for row in TABLES[name]:
            w.writerow([row.get(f, 0 if k == 'i' else '') for f, k in layout])
        path = os.path.join(OUT_DIR, name + '.csv')
        with open(path, 'w', encoding='utf-8', newline='') as fh:
            fh.write(buf.getvalue())


def main():
    import content_rows  # noqa: F401  (fills TABLES through add())
    content_rows.fill(add)
    write_all()


if __name__ == '__main__':
    import sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
