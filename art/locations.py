"""Where the scripts write."""

from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
PREVIEWS = Path("/tmp/art-previews")


def output_path(relative):
    """Returns the place of a file under data/, with its folder made."""
    path = DATA / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
