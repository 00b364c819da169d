"""A small synthesiser. A sound is a numpy array of samples: one column for mono, two for stereo."""
