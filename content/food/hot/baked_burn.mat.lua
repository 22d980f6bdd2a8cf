-- The baked pasta's top once baked, which chars when left in.
return { shader = "Food/Blend" }
