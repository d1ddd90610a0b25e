"""The flamethrower: the pilot catching, the roar of the jet, the valve shutting it off, and its tank changed."""

import numpy as np

from synthesis.filters import band_pass, high_pass, low_pass
from synthesis.output import write, write_loop
from synthesis.signals import clock, contour, count, mix, saturate, unit_power, vary, wander
from synthesis.sources import burst, clack, crunch, grains, noise, ring, rustle, swish, thud
from synthesis.space import reverberate

ROAR_SECONDS = 2.4
SEAM_SECONDS = 0.4
VALVE_PITCH = 780


def hiss(rng, seconds, shape=(0, 1, 1, 0.8, 0)):
    """Gas through a narrow jet."""
    return noise(rng, seconds, 2500, 9000) * contour(seconds, shape)


def roar_body(rng, seconds):
    """Burning fuel: a low, fluttering rumble with a tearing middle and the crackle of droplets bursting."""
    flutter = 1 + 0.35 * wander(rng, seconds, 14) + 0.15 * wander(rng, seconds, 40)
    rumble = unit_power(saturate(noise(rng, seconds, 45, 320, order=3), 1.8)) * flutter
    tear = unit_power(band_pass(noise(rng, seconds, 200, 2400), 350, 1800)) * (1 + 0.4 * wander(rng, seconds, 9))
    crackle = grains(rng, seconds, 70, 1200, 7000)
    return mix((0, 0, rumble), (0, -7, tear), (0, -14, unit_power(crackle)), (0, -20, unit_power(hiss(rng, seconds))))


def roar(rng):
    """The jet as it burns, made to repeat: its last part is faded into its first."""
    sound = roar_body(rng, ROAR_SECONDS + SEAM_SECONDS)
    seam = count(SEAM_SECONDS)
    angle = np.linspace(0, np.pi / 2, seam)
    looped = sound[:-seam].copy()
    looped[:seam] = sound[:seam] * np.sin(angle) + sound[-seam:] * np.cos(angle)
    return looped


def ignite(rng):
    """The trigger opens the valve: a click, a rush of gas, and the fuel catching on the pilot with a soft thump."""
    catch = 0.09
    whump = mix((0, 0, thud(rng, 0.35, vary(rng, 70), 0.012)),
                (0, -4, burst(rng, 0.3, 120, 1400, 0.02)), (0, -9, swish(rng, 0.35, (300, 1200), 2)))
    tail = reverberate(rng, high_pass(whump, 200), 0.9, 0)
    return mix((0, -6, clack(rng, VALVE_PITCH, 0.05)), (0.01, -14, hiss(rng, catch + 0.05, (0, 1, 1, 0))),
               (catch, 0, saturate(whump, 2)), (catch + 0.02, -16, tail),
               (catch + 0.05, -6, roar_body(rng, 0.35) * contour(0.35, (0, 1, 0.6, 0))))


def end(rng):
    """The valve shut: the flame chokes and gutters out, and the nozzle ticks as it cools."""
    gutter = roar_body(rng, 0.5) * contour(0.5, (1, 0.7, 0.25, 0.05, 0)) * (1 + 0.6 * np.sign(wander(rng, 0.5, 30)))
    puff = mix((0, 0, thud(rng, 0.22, vary(rng, 90), 0.005)), (0, -6, burst(rng, 0.2, 150, 900, 0.005)))
    ticks = mix(*((vary(rng, time), level, ring(rng, 0.05, vary(rng, 4200), 9000, 3))
                  for time, level in ((0.55, -26), (0.8, -30), (1.1, -32))))
    return mix((0, 0, gutter), (0.02, -10, clack(rng, VALVE_PITCH * 0.9, 0.06)), (0.3, -8, puff), (0, 0, ticks))


def empty(rng):
    """The valve opens on an empty tank: a click, a sputter of air, and the pilot fluttering."""
    sputter = crunch(rng, 0.35, 60, 300, 2500, (0, 1, 0.5, 0.2, 0))
    return mix((0, 0, clack(rng, VALVE_PITCH * 1.2, 0.06)), (0.03, -8, hiss(rng, 0.3, (0, 1, 0.3, 0))),
               (0.05, -5, sputter), (0.04, -14, low_pass(noise(rng, 0.3, 60, 300), 200)))


def tank_out(rng):
    """The latch thrown, the tank twisted off its seat with a gasp of vapour, and its slosh."""
    slosh = low_pass(noise(rng, 0.45, 80, 700), 500) * contour(0.45, (0, 1, 0.4, 0.7, 0))
    return mix((0, 0, clack(rng, VALVE_PITCH * 0.7, 0.08)), (0.05, -9, swish(rng, 0.18, (1800, 900), 3)),
               (0.07, -12, hiss(rng, 0.2, (0, 1, 0.2, 0))), (0.12, -4, slosh),
               (0.18, -14, ring(rng, 0.3, 320, 1400, 6)))


def tank_in(rng):
    """A full tank swung up, scraping on its rails, and locked home with a clank."""
    slosh = low_pass(noise(rng, 0.3, 80, 600), 450) * contour(0.3, (0, 0.8, 1, 0))
    return mix((0, -8, slosh), (0.08, -10, swish(rng, 0.14, (700, 1600), 4)),
               (0.22, 0, saturate(mix((0, 0, clack(rng, VALVE_PITCH * 0.6, 0.12)),
                                      (0, -4, thud(rng, 0.12, 110))), 1.5)),
               (0.24, -12, ring(rng, 0.45, 260, 1300, 8)), (0.34, -8, clack(rng, VALVE_PITCH * 1.3, 0.05)))


def wield(rng):
    """Swung up from the shoulder, with the tank sloshing, and the pilot lit with a tick and a soft pop."""
    pilot = mix((0, 0, clack(rng, 2600, 0.02)), (0.04, -4, burst(rng, 0.12, 200, 2200, 0.004)),
                (0.05, -10, hiss(rng, 0.4, (0, 1, 0.5, 0.3, 0))))
    slosh = low_pass(noise(rng, 0.4, 80, 600), 450) * contour(0.4, (0, 1, 0.3, 0.6, 0))
    return mix((0, -6, rustle(rng, 0.45)), (0.15, -10, slosh), (0.35, -3, thud(rng, 0.12, 130)),
               (0.36, -6, clack(rng, VALVE_PITCH * 0.8)), (0.55, 0, pilot))


def main():
    """Writes the flamethrower's sounds."""
    write_loop("weapons/flamethrower_roar", roar, -12)
    write("weapons/flamethrower_ignite", ignite, -12)
    write("weapons/flamethrower_end", end, -15)
    write("weapons/flamethrower_empty", empty, -24)
    write("weapons/flamethrower_tank_out", tank_out, -22)
    write("weapons/flamethrower_tank_in", tank_in, -20)
    write("weapons/flamethrower_wield", wield, -23)


if __name__ == "__main__":
    main()
