"""A small animation studio. A scene is a function that draws the game's own pictures as they are at a given time."""
