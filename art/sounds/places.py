"""Weather and places: the winds, poisoned rain, the shelter and its door, and the note that marks a discovery."""

from synthesis.filters import low_pass, moving_bands
from synthesis.output import write, write_loop
from synthesis.signals import blend, mix, scatter, wander
from synthesis.sources import bubble, clack, creak, grains, noise, ring, swish, thud
from synthesis.space import LOOP_OVERLAP, close_loop, reverberate, stereo

SECONDS = 14 + LOOP_OVERLAP


def wind(rng, pitch, gustiness):
    """Air in the crowns, whose pitch and strength rise together."""
    def ear():
        gusts = wander(rng, SECONDS, 0.3 + gustiness)
        bands = ((pitch * 1.6 ** gusts, 1.2, 1), (pitch * 2.7 * 1.4 ** gusts, 9, gustiness))
        return moving_bands(noise(rng, SECONDS, 60, 6000), bands) * (1 + 0.7 * gusts)
    return close_loop(stereo(ear))


def poison_rain(rng):
    """Drops that fizz where they land."""
    return close_loop(stereo(lambda: blend((0, grains(rng, SECONDS, 45, 1800, 7000)),
                                           (-12, noise(rng, SECONDS, 4500, 9000)))))


def shelter(rng):
    """Air moving in a duct, and water dripping on concrete."""
    def ear():
        drips = reverberate(rng, scatter(rng, SECONDS, 7, lambda: bubble(rng, 900, 1900), 6), 1.6, 0)
        duct = low_pass(noise(rng, SECONDS, 45, 400), 180) * (1 + 0.3 * wander(rng, SECONDS, 0.2))
        return blend((0, duct), (-13, drips[:len(duct)]))
    return close_loop(stereo(ear))


def blast_door(rng):
    """The wheel is spun, the hinges groan, and the door slams."""
    ratchet = [(0.09 * turn, -12, clack(rng, 600 + 30 * turn)) for turn in range(6)]
    hinges = creak(rng, 1.1, (25, 70, 45, 90, 30), (210, 480, 930, 1650))
    return reverberate(rng, mix(*ratchet, (0.6, -7, hinges), (1.75, 0, thud(rng, 0.5, 60)),
                                (1.75, -5, ring(rng, 0.9, 110, 1800))), 1.2, -6)


def discovery(rng):
    """A far-off rail being struck."""
    return reverberate(rng, mix((0, -14, swish(rng, 0.7, (200, 500), shape=(0, 0.3, 1, 0))),
                                (0.55, 0, ring(rng, 3.0, 140, 1300, 8)), (0.55, -6, thud(rng, 0.8, 55))), 2.0, -3)


def main():
    """Writes them all."""
    write_loop("ambience/breeze", lambda rng: wind(rng, 320, 0.15), -36)
    write_loop("ambience/gale", lambda rng: wind(rng, 480, 0.6), -22)
    write_loop("ambience/poison_rain", poison_rain, -27)
    write_loop("ambience/shelter", shelter, -31)
    write("world/blast_door", blast_door, -17)
    write("world/discovery", discovery, -24)


if __name__ == "__main__":
    main()
