"""Furniture, clues and gimmicks of the hallway: filled in below."""


def build():
    return []
