"""Helpers for painting textures: float arrays in 0..1, indexed [row, column], the top row first."""
