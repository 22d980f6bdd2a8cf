-- 客人2女, a customer: the bunny.
return require("kit.template").template(require "cast.customers.template"("客人2女", "cast/bunny"))
