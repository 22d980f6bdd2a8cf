-- The baked pasta's top once baked, which chars near-black when left in.
return { shader = "Food/Blend", colors = { _BurnColor = { .05, .04, .04, 1 } } }
