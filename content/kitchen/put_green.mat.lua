-- The hint where a dragged cooker can be put: a see-through green ghost of the cooker.
return { blend = "alpha", colors = { _Color = { .45, 1, .4, .55 } } }
