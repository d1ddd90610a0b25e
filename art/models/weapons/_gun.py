"""What the guns share: the firing hand, and the files that each is written to."""

from modelling import export, scene
from modelling.first_person import armature
from modelling.first_person.holds import Hold
from models.weapons._icons import save_icon
from models.weapons._workbench import lay_down

LEFT_SIDE, RIGHT_SIDE = (90, 0, -90), (90, 0, 90)  # Turns that put lettering on a gun's flanks.
ON_ITS_SIDE = (0, 90, 0)
STILL = (0, 0, 0)


def firing_hold():
    """The right hand on a pistol grip whose top is at the origin, with a finger on the trigger."""
    return Hold("Right", "Item", (31, -5, -32), (0.25, 1, -0.02), (1, -0.25, 0.06),
                tips={"Index": (1, 56, -8), "Thumb": (-24, 2, 2)})


def finger_off_trigger(start, end):
    """Keys that straighten the trigger finger between two times."""
    return {time: {"RightIndex": (-12, -38, -22)} for time in (start, end)}


def save_gun(name, bench, rig, clips, icon_lean):
    """Writes the gun in the player's hands, the gun and its magazine on the ground, and its icon."""
    held = bench.held_mesh(name.capitalize())
    save_icon(name, held, azimuth=82, elevation=8, lean=-icon_lean)
    armature.save(f"weapons/{name}", armature.assemble(rig, [held], clips))
    scene.remove(held)
    save_loose(f"{name}_world", bench.loose_mesh(name.capitalize() + "World"), ON_ITS_SIDE)
    if any(piece.bone == "Magazine" for piece in bench.pieces):
        save_loose(f"{name}_magazine", bench.loose_mesh(name.capitalize() + "Magazine", 128, {"Magazine"}))


def save_loose(name, mesh, rotation=STILL):
    """Writes a rigid model that faces the front and stands on its origin, and deletes the mesh."""
    export.save_model(f"weapons/{name}", [lay_down(armature.face_front(mesh), rotation)], export_animations=False)
    scene.remove(mesh)
