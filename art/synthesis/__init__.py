"""Shared helpers for making sounds. A sound is a numpy array of samples, with two columns if it is stereo."""
