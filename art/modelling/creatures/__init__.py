"""Sculpting, dressing, rigging and animating creatures."""
