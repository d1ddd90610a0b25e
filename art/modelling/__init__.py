"""Helpers for the scripts that run in Blender."""
