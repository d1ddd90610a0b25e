"""The gaunt's body, twice as big, with the Hollowgrin's clip names, until the Hollowgrin's own model is made.

The strikes and the roar borrow the gaunt's clips; the fall, the lying and the rising turn the hips alone.
Run with /usr/bin/python3 from the top of the checkout; it needs only numpy.
"""

import copy
import json
import math
import struct

import numpy as np

SOURCE = "data/models/monsters/gaunt.glb"
TARGET = "data/models/monsters/hollowgrin_standin.glb"
SCALE = 2.1
BORROWED = {"Attack_Swipe": "Attack1", "Attack_Slam": "Attack2", "Attack_Grab": "Attack1", "Roar": "PlayerLost"}
RENAMED = {"Gaunt": "Hollowgrin", "GauntBody": "HollowgrinBody"}

FLOAT, SCALAR, VEC3, VEC4 = 5126, "SCALAR", "VEC3", "VEC4"


def read_glb(path):
    data = open(path, "rb").read()
    json_length = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20:20 + json_length])
    bin_start = 20 + json_length
    bin_length = struct.unpack_from("<I", data, bin_start)[0]
    return document, bytearray(data[bin_start + 8:bin_start + 8 + bin_length])


def write_glb(path, document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, total))
        out.write(struct.pack("<I4s", len(text), b"JSON") + text)
        out.write(struct.pack("<I4s", len(binary), b"BIN\0") + bytes(binary))


def add_accessor(document, binary, values, kind):
    values = np.asarray(values, dtype="<f4")
    binary += b"\0" * (-len(binary) % 4)
    document["bufferViews"].append({"buffer": 0, "byteOffset": len(binary), "byteLength": values.nbytes})
    binary += values.tobytes()
    accessor = {"bufferView": len(document["bufferViews"]) - 1, "componentType": FLOAT, "count": len(values),
                "type": kind}
    if kind == SCALAR:
        accessor.update(min=[float(values.min())], max=[float(values.max())])
    document["accessors"].append(accessor)
    return len(document["accessors"]) - 1


def pitch(degrees, rotation):
    """`rotation` turned about the world's side axis: backwards for a positive angle."""
    half = math.radians(degrees) / 2
    ax, aw = math.sin(half), math.cos(half)
    bx, by, bz, bw = rotation
    return [aw * bx + ax * bw, aw * by - ax * bz, aw * bz + ax * by, aw * bw - ax * bx]


def hips_clip(document, binary, name, hips, keys):
    """A clip of the hips alone, from (time, drop, lean) keys."""
    rest_t, rest_r = hips["translation"], hips["rotation"]
    times = [time for time, _, _ in keys]
    moves = [[rest_t[0], rest_t[1] - drop, rest_t[2]] for _, drop, _ in keys]
    turns = [pitch(lean, rest_r) for _, _, lean in keys]
    node = document["nodes"].index(hips)
    time_accessor = add_accessor(document, binary, times, SCALAR)
    samplers = [{"input": time_accessor, "output": add_accessor(document, binary, moves, VEC3)},
                {"input": time_accessor, "output": add_accessor(document, binary, turns, VEC4)}]
    channels = [{"sampler": 0, "target": {"node": node, "path": "translation"}},
                {"sampler": 1, "target": {"node": node, "path": "rotation"}}]
    document["animations"].append({"name": name, "samplers": samplers, "channels": channels})


def main():
    document, binary = read_glb(SOURCE)
    for thing in document["nodes"] + document["meshes"] + document["materials"]:
        thing["name"] = RENAMED.get(thing.get("name"), thing.get("name"))
    root = next(node for node in document["nodes"] if node.get("name") == "Hollowgrin")
    root["scale"] = [SCALE] * 3

    by_name = {clip["name"]: clip for clip in document["animations"]}
    for name, original in BORROWED.items():
        clip = copy.deepcopy(by_name[original])
        clip["name"] = name
        document["animations"].append(clip)
    for original in set(BORROWED.values()) - {"Hit"}:
        document["animations"].remove(by_name[original])

    hips = next(node for node in document["nodes"] if node.get("name") == "Hips")
    lying = (0.82, 80)
    hips_clip(document, binary, "Stun_Fall", hips, [(0, 0, 0), (0.35, 0.25, 25), (0.8, *lying)])
    hips_clip(document, binary, "Stun_Lie", hips, [(0, *lying), (1.5, lying[0] - 0.03, 78), (3, *lying)])
    hips_clip(document, binary, "Stun_Rise", hips, [(0, *lying), (0.5, 0.3, 30), (0.9, 0, 0)])
    document["buffers"][0]["byteLength"] = len(binary) + (-len(binary) % 4)
    write_glb(TARGET, document, binary)


if __name__ == "__main__":
    main()
