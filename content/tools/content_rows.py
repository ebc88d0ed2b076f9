"""The rows of our config tables. Values are ours, chosen for a small but
playable first chapter; grow them here as the game needs more."""


def fill(add):
    pass
