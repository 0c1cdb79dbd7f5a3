"""The popup-sized logo, kept in the ui atlas so popups need no title atlas."""
from title import logo_small

SPRITES = {"logo": logo_small}
