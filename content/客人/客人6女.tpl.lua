-- 客人6女, a customer: the pig.
return require("kit.template").template(require "cast.customers.template"("客人6女", "cast/pig"))
