-- The hint where a dragged cooker cannot go (the station is working): a see-through red ghost.
return { blend = "alpha", colors = { _Color = { 1, .3, .25, .6 } } }
