-- Meat: raw pink or red, cooked brown.
return { shader = "Food/Blend", colors = { _Color2 = { .6, .44, .36, 1 } } }
