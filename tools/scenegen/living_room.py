"""Furniture, clues and gimmicks of the living room: filled in below."""


def build():
    return []
