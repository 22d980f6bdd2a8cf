-- The blob shadow: a soft dark disc over the floor.
return { shader = "UI/Unlit", blend = "alpha", colors = { _Color = { .16, .08, .1, .35 } } }
