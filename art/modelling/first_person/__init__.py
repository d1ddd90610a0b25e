"""The rig that the player sees from inside: two arms and whatever they hold.

All of it is laid out as the player sees it, with X to the right, Y ahead and Z up, and is turned to face Blender's -Y
only as it is exported. Sizes and places written by hand are in millimetres.
"""
