"""What things thrown by hand share: the right fist round them, the stance, the two throws and the files written."""

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import around_shaft, hanging
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons._icons import save_icon
from models.weapons._workbench import lay_down

STANCE = {"Place": (140, 300, -125), "Angle": (14, -16, 6), "Left": "rest", "Right": "grip"}
THROW_SECONDS = 1.2
RELEASE = 0.9  # The thing leaves the hand, and the model is hidden, at this moment of both throws.
WIELD_SECONDS = 0.5


def make_rig(bench, centre, radius, pivots, thumb):
    """The right fist closes on an upright body; the left hand waits below the view."""
    grip = around_shaft("Right", "Item", centre, radius, (0, 0, 200), thumb=thumb)
    bench.fit(grip)
    return Rig({"grip": grip, "rest": hanging("Left")}, pivots, {})


def make_throws(rig):
    """The long throw goes back over the shoulder and whips forward; the short one lobs from below."""
    over = {0.12: at((20, -20, 30), (10, 0, 4)), 0.45: at((90, -190, 230), (55, -10, 25)),
            0.62: at((100, -230, 260), (62, -12, 28)), 0.8: at((30, 120, 120), (-5, 5, 5)),
            RELEASE: at((-30, 320, -20), (-45, 8, -10)), THROW_SECONDS: at((-80, 160, -420), (-70, 10, -20))}
    under = {0.15: at((0, -30, -60), (-8, 0, 0)), 0.55: at((20, -90, -220), (-30, 4, 0)),
             0.78: at((0, 120, -60), (10, 0, -4)), RELEASE: at((-10, 260, 10), (28, 0, -6)),
             THROW_SECONDS: at((-20, 180, -380), (-20, 0, -10))}
    return [motions.keyed(rig, "LongThrow", THROW_SECONDS, STANCE, over),
            motions.keyed(rig, "ShortThrow", THROW_SECONDS, STANCE, under)]


def save_throwable(name, bench, rig, icon_azimuth, icon_exposure):
    """Writes the thing in the hand with its clips, lying on the ground, and its icon."""
    mesh_name = "".join(part.capitalize() for part in name.split("_"))
    held = bench.held_mesh(mesh_name)
    save_icon(name, held, azimuth=icon_azimuth, elevation=18, lean=-8, exposure=icon_exposure)
    clips = motions.carrying(rig, STANCE, WIELD_SECONDS) + make_throws(rig)
    armature.save(f"weapons/{name}", armature.assemble(rig, [held], clips))
    scene.remove(held)
    export.save_model(f"items/{name}", [lay_down(bench.loose_mesh(mesh_name + "World", 512), (0, 90, 0))],
                      export_animations=False)
