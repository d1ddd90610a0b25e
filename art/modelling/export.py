"""Writing models into data/models/."""

import json
import os
import struct

import bpy

from locations import DATA, output_path
from modelling import materials, meshes, preview, scene

FILE_HEADER = struct.Struct("<4sII")
CHUNK_HEADER = struct.Struct("<I4s")


def save_model(name, objects, views=preview.AROUND, **options):
    """Exports objects as data/models/<name>.glb; `options` go to Blender's exporter.

    Under `art/make --preview` the file is then read back and rendered from `views`.
    """
    path = output_path(f"models/{name}.glb")
    scene.select(*objects)
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", use_selection=True, **options)
    _edit_document(path, lambda document: _refer_to_shared_textures(document, path.parent))
    print(f"wrote models/{name}.glb, {path.stat().st_size // 1024} KB: {', '.join(map(_describe, objects))}")
    if os.environ.get("ART_PREVIEW"):
        preview.render_file(path, views)


def _describe(obj):
    if obj.type != "MESH":
        return obj.name
    size = " x ".join(f"{side:.2f}" for side in obj.dimensions)
    return f"{obj.name} ({meshes.triangle_count(obj)} triangles, {size})"


def _edit_document(path, edit):
    """Lets `edit` change the JSON at the head of a .glb file."""
    content = path.read_bytes()
    start = FILE_HEADER.size + CHUNK_HEADER.size
    length, _ = CHUNK_HEADER.unpack_from(content, FILE_HEADER.size)
    document = json.loads(content[start:start + length])
    edit(document)
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    body = CHUNK_HEADER.pack(len(text), b"JSON") + text + content[start + length:]
    path.write_bytes(FILE_HEADER.pack(b"glTF", 2, FILE_HEADER.size + len(body)) + body)


def _refer_to_shared_textures(document, folder):
    """Adds the pictures that materials name by path: Blender can only embed pictures in a .glb."""
    for entry in document.get("materials", []):
        slots = {"colour": (entry.setdefault("pbrMetallicRoughness", {}), "baseColorTexture"),
                 "normal": (entry, "normalTexture"),
                 "emission": (entry, "emissiveTexture")}
        for slot, (owner, key) in slots.items():
            picture = bpy.data.materials[entry["name"]].get(f"{materials.SHARED_TEXTURE}_{slot}")
            if picture:
                image = _index_of({"uri": os.path.relpath(DATA / picture, folder)}, document.setdefault("images", []))
                owner[key] = {"index": _index_of({"source": image}, document.setdefault("textures", []))}


def _index_of(item, items):
    """Returns the item's place in the list, appending it if it is new."""
    if item not in items:
        items.append(item)
    return items.index(item)
