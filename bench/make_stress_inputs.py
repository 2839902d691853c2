#!/usr/bin/env python3
"""Writes the large and hostile inputs the stress measurements use into one folder.

Nothing here is kept in the repository: the files are made at measure time (a few hundred MB).

  make_stress_inputs.py DIR            every input
  make_stress_inputs.py DIR NAME...    only the named ones (see INPUTS)
"""
import json
import os
import struct
import sys
import zlib

COUNTRIES = ["United States", "Germany", "France", "Poland", "Czech Republic", "Brazil", "Japan",
             "United Kingdom", "Italy", "Spain", "Canada", "Australia"]


def users(n):
    for i in range(n):
        rid = 1000001 + i
        yield (rid, "Q%dAB%c" % (i % 10, 65 + i % 26), "Name%d" % i, "Surname%d" % (i % 997),
               "City%d" % (i % 5003), "State%d" % (i % 61), COUNTRIES[i % len(COUNTRIES)])


def users_json(path, n):
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"users":[')
        for k, (rid, call, fname, surname, city, state, country) in enumerate(users(n)):
            if k:
                f.write(",")
            f.write(json.dumps({"fname": fname, "name": fname, "country": country, "callsign": call,
                                "city": city, "surname": surname, "radio_id": rid, "id": k + 1,
                                "remarks": "DMR", "state": state}, separators=(",", ":")))
        f.write("]}\n")


def users_csv(path, n):
    with open(path, "w", encoding="utf-8") as f:
        f.write("RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n")
        for rid, call, fname, surname, city, state, country in users(n):
            f.write("%d,%s,%s,%s,%s,%s,%s\n" % (rid, call, fname, surname, city, state, country))


def users_csv_size(path, size):
    # The users CSV grown to `size` bytes (some 3 million users for 200 MB).
    with open(path, "w", encoding="utf-8") as f:
        f.write("RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n")
        written = 0
        for rid, call, fname, surname, city, state, country in users(16000000):
            line = "%d,%s,%s,%s,%s,%s,%s\n" % (rid, call, fname, surname, city, state, country)
            f.write(line)
            written += len(line)
            if written >= size:
                break


def repeater_list(path, size, count, info_max=300):
    # Today's named-column layout; `count` distinct repeaters, written again from the first
    # until the file holds `size` bytes, each line with up to `info_max` bytes of map information.
    info = "Time Slot 1 - TG 91 World Wide<br>Time Slot 2 - TG 9 Local<br>" * 6
    with open(path, "w", encoding="utf-8") as f:
        f.write("callsign,city,state,country,assigned,color_code,frequency,id,ipsc_network,locator,map,"
                "map_info,offset,trustee,ts_linked\n")
        written = 0
        i = 0
        while written < size:
            k = i % count
            line = ('DB%dX,Town %d,State %d,%s,Peer,%d,43%d.%04d,%d,BrandMeister,JO62QM,1,"%s",-7.600,'
                    'DL%dABC,TS1 TS2\n' % (k, k % 997, k % 50, COUNTRIES[k % len(COUNTRIES)], k % 16, k % 10,
                                          k % 10000, 100000 + k, info[:k % info_max], k % 1000))
            f.write(line)
            written += len(line)
            i += 1


def long_line(path, size, header=""):
    with open(path, "w") as f:
        f.write(header)
        chunk = "a," * (1 << 19)
        left = size
        while left > 0:
            f.write(chunk[:min(left, len(chunk))])
            left -= len(chunk)
        f.write("\n")


def checksum(data):
    # The caches' checksum: reflected CRC-32 register without the final inversion.
    return (~zlib.crc32(data)) & 0xFFFFFFFF


def cache_header(magic, n, entry_size, data):
    h = bytearray(33)
    struct.pack_into("<II", h, 0, magic, n)
    struct.pack_into("<II", h, 13, n * entry_size & 0xFFFFFFFF, checksum(data))
    struct.pack_into("<I", h, 29, checksum(bytes(h)))
    return bytes(h)


def text_field(s, size):
    b = s.encode()[:size - 1]
    return b + b"\0" * (size - len(b))


def dmr_cache(path, n):
    with open(path, "wb") as f:
        body = bytearray()
        for rid, call, fname, surname, city, state, country in users(n):
            body += struct.pack("<i", rid) + text_field(call, 32) + text_field(fname + " " + surname, 32)
            body += text_field(city, 32) + text_field(state, 32) + text_field(country, 32)
            body += struct.pack("<ii", -1, 0)
        f.write(cache_header(0xA837E8B9, n, 172, bytes(body)))
        f.write(body)


def repeater_cache(path, n):
    body = bytearray()
    for i in range(n):
        e = struct.pack("<i", 100000 + i) + text_field("R%dXY" % i, 32) + text_field("City%d" % (i % 977), 32)
        e += text_field("State%d" % (i % 50), 32) + text_field(COUNTRIES[i % len(COUNTRIES)], 32)
        e += struct.pack("<iii", 430000000 + (i % 2000) * 12500, i % 16, -7600000)
        e += text_field("Peer", 32) + text_field("TS1 TS2", 16) + text_field("Q9XYZ", 32) + text_field("", 2048)
        e += struct.pack("<i", 0) + text_field("Brandmeister", 64) + struct.pack("<dd", 50.0 + i % 10, 8.0 + i % 7)
        assert len(e) == 2356
        body += e
    with open(path, "wb") as f:
        f.write(cache_header(0xAE6A3E97, n, 2356, bytes(body)))
        f.write(body)


def lying_repeater_cache(path, claimed, real_size):
    # A header that claims far more entries than the file holds; the header checksum is right.
    h = bytearray(33)
    struct.pack_into("<II", h, 0, 0xAE6A3E97, claimed)
    struct.pack_into("<I", h, 13, claimed * 2356 & 0xFFFFFFFF)
    struct.pack_into("<I", h, 29, checksum(bytes(h)))
    with open(path, "wb") as f:
        f.write(bytes(h))
        f.write(b"\0" * (real_size - 33))


def many_keys_ini(path, n):
    with open(path, "w") as f:
        f.write("[MainForm]\nTop=10\nLeft=10\nWidth=1000\nHeight=700\n[Contacts]\n")
        for i in range(n):
            f.write("Key%d=Value%d\n" % (i, i))


def document_messages(path, size):
    # Far more text messages than any codeplug holds, up to `size` bytes.
    with open(path, "w") as f:
        f.write("model: MD380\ntext_messages:\n")
        line = "  - Message number %07d\n"
        n = size // len(line % 0)
        for i in range(n):
            f.write(line % i)


def document_zone(path, members):
    # One zone naming one channel `members` times.
    with open(path, "w") as f:
        f.write("model: MD380\nchannels: [{name: C, rx_freq: 438.5, tx_freq: 438.5}]\nzones:\n")
        f.write("  - name: Z\n    channels: [C")
        chunk = ",C" * (1 << 20)
        left = members - 1
        while left > 0:
            f.write(chunk[: 2 * min(left, 1 << 20)])
            left -= 1 << 20
        f.write("]\n")


def document_raw(path, entries):
    # A raw map of more values than a document may hold.
    with open(path, "w") as f:
        f.write("model: MD380\nraw:\n")
        for i in range(entries):
            f.write('  0x%06x: "01"\n' % (0x225 + i))


INPUTS = {
    "users_1m.json": lambda p: users_json(p, 1000000),
    "users_1m.csv": lambda p: users_csv(p, 1000000),
    "users_200m.csv": lambda p: users_csv_size(p, 200 << 20),
    "repeaters_200m.csv": lambda p: repeater_list(p, 200 << 20, 400000),
    "repeaters_1300k.csv": lambda p: repeater_list(p, 200 << 20, 1300000, 40),
    "line_50m.csv": lambda p: long_line(p, 50 << 20),
    "line_200m.csv": lambda p: long_line(p, 200 << 20),
    "dmr_1m.dat": lambda p: dmr_cache(p, 1000000),
    "repeaters_20k.dat": lambda p: repeater_cache(p, 20000),
    "repeaters_claims_455k.dat": lambda p: lying_repeater_cache(p, 455000, 1100000),
    "ini_20k.ini": lambda p: many_keys_ini(p, 20000),
    "ini_100k.ini": lambda p: many_keys_ini(p, 100000),
    "doc_messages_62m.yaml": lambda p: document_messages(p, 62 << 20),
    "doc_zone_31m.yaml": lambda p: document_zone(p, 31000000),
    "doc_raw_1m.yaml": lambda p: document_raw(p, 1000000),
}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    names = sys.argv[2:] or list(INPUTS)
    for name in names:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            INPUTS[name](path)
        print(path)


if __name__ == "__main__":
    main()
