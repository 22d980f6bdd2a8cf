-- The washing counter: a cream cupboard under a wooden top, a steel sink of soapy water in the middle,
-- room for the dirty stack on the left and a blue drainer on the right; two cupboard doors face the room.
return require("clean.fittings").sink()
