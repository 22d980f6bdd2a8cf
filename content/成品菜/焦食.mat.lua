-- A burnt dish's food: left too long, darkened all over and black in blotches from its thin parts and
-- edges, each dish's own.
return { shader = "Food/Blend", colors = { _BurnColor = { .05, .035, .03, 1 } }, floats = { _A = .3 } }
