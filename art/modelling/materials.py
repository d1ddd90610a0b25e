"""Procedural materials to bake from, and the plain ones that the game draws. Colours are linear."""

import bpy

SHARED_TEXTURE = "shared_texture"


def linear(code):
    """Turns an sRGB colour written as 0xRRGGBB into a linear one."""
    channels = [(code >> shift & 0xFF) / 255 for shift in (16, 8, 0)]
    return tuple(value / 12.92 if value < 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in channels)


def assign(obj, material):
    """Makes this the object's only material and returns the object."""
    obj.data.materials.clear()
    obj.data.materials.append(material)
    for polygon in obj.data.polygons:
        polygon.material_index = 0
    return obj


class Graph:
    """A material's nodes. Methods take sockets, numbers or colours alike, and return sockets."""

    def __init__(self, name):
        self.material = bpy.data.materials.new(name)
        self.material.use_nodes = True
        self.tree = self.material.node_tree
        self.surface = self.tree.nodes["Principled BSDF"]

    def feed(self, socket, value):
        """Links a socket to an input, or sets the input to a constant."""
        if isinstance(value, bpy.types.NodeSocket):
            self.tree.links.new(value, socket)
        elif socket.type == "RGBA":
            socket.default_value = (*value[:3], 1) if hasattr(value, "__len__") else (value, value, value, 1)
        else:
            socket.default_value = value

    def node(self, kind, inputs=None, **settings):
        """Adds the node "ShaderNode" + kind; inputs are keyed by name or index."""
        node = self.tree.nodes.new("ShaderNode" + kind)
        for key, value in settings.items():
            setattr(node, key, value)
        for key, value in (inputs or {}).items():
            self.feed(node.inputs[key], value)
        return node

    def position(self, stretch=(1, 1, 1)):
        """The shaded point in metres, scaled along each axis."""
        point = self.node("NewGeometry").outputs["Position"]
        return self.node("VectorMath", {0: point, 1: stretch}, operation="MULTIPLY").outputs[0]

    def axis(self, name, of="Position"):
        """The "X", "Y" or "Z" of the position or of the "Normal"."""
        return self.node("SeparateXYZ", {0: self.node("NewGeometry").outputs[of]}).outputs[name]

    def noise(self, scale, detail=5, roughness=0.6, stretch=(1, 1, 1)):
        """Fractal noise about 0.5, with `scale` features to the metre."""
        inputs = {"Vector": self.position(stretch), "Scale": scale, "Detail": detail, "Roughness": roughness}
        return self.node("TexNoise", inputs).outputs["Fac"]

    def cells(self, scale, feature="F1", stretch=(1, 1, 1)):
        """The distance to the nearest cell's centre or, with "DISTANCE_TO_EDGE", to its border."""
        return self.node("TexVoronoi", {"Vector": self.position(stretch), "Scale": scale}, feature=feature).outputs[0]

    def math(self, operation, first, second=0.0):
        """One operation, such as "ADD" or "MULTIPLY"."""
        return self.node("Math", {0: first, 1: second}, operation=operation).outputs[0]

    def remap(self, value, low, high, to_low=0.0, to_high=1.0):
        """Maps one range on to another, clamped."""
        return self.node("MapRange", {0: value, 1: low, 2: high, 3: to_low, 4: to_high}).outputs[0]

    def mix(self, amount, first, second, blend="MIX"):
        """Blends from the first colour to the second."""
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=blend).outputs[0]

    def edges(self, radius):
        """1 on the mesh's sharp edges, fading to 0 about `radius` metres away: where paint wears off."""
        rounded = self.node("Bevel", {"Radius": radius}).outputs[0]
        normal = self.node("NewGeometry").outputs["Normal"]
        agreement = self.node("VectorMath", {0: rounded, 1: normal}, operation="DOT_PRODUCT").outputs["Value"]
        return self.remap(agreement, 0.995, 0.93)

    def finish(self, colour, height=None, depth=0.01):
        """Sets the colour and, from a height in 0..1, bumps `depth` metres deep. Returns the material."""
        self.feed(self.surface.inputs["Base Color"], colour)
        if height is not None:
            bump = self.node("Bump", {"Height": height, "Distance": depth})
            self.feed(self.surface.inputs["Normal"], bump.outputs[0])
        return self.material


def game_material(name, colour, normal=None, roughness=0.8, metallic=0.0, emission=None, alpha="OPAQUE",
                  double_sided=False):
    """Makes a material that survives export. `alpha` is "OPAQUE", "CLIP" or "BLEND".

    The colour and the emission are each a constant or a picture, the normal map a picture. A picture is either a
    Blender image, which gets embedded, or a path under data/, which the exported model refers to.
    """
    graph = Graph(name)
    inputs = graph.surface.inputs

    def source(slot, value):
        if isinstance(value, str):
            graph.material[f"{SHARED_TEXTURE}_{slot}"] = value
            return (1, 1, 1)
        if isinstance(value, bpy.types.Image):
            return graph.node("TexImage", image=value).outputs["Color"]
        return value

    base = source("colour", colour)
    graph.feed(inputs["Base Color"], base)
    if alpha != "OPAQUE" and isinstance(colour, bpy.types.Image):
        graph.feed(inputs["Alpha"], base.node.outputs["Alpha"])
    if normal is not None:
        graph.feed(inputs["Normal"], graph.node("NormalMap", {"Color": source("normal", normal)}).outputs[0])
    if emission is not None:
        graph.feed(inputs["Emission"], source("emission", emission))
    graph.feed(inputs["Roughness"], roughness)
    graph.feed(inputs["Metallic"], metallic)
    graph.material.blend_method = alpha
    graph.material.use_backface_culling = not double_sided
    return graph.material
