-- The baked pasta's top once baked, which chars nearly black, in blotches from its edges, when left in.
return { shader = "Food/Blend", colors = { _BurnColor = { .038, .03, .028, 1 } } }
