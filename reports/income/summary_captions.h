/*
 * Holds the Spanish captions for the lines of an income statement as compile-time constants, so a
 * change of wording here reaches the printed report and its text export together.
 */
#pragma once

/// The lines that the two summarised statements word alike.
namespace talverin::income {

inline constexpr const char* kOperatingIncome = "Ingresos Operacionales";
inline constexpr const char* kSalesReturns = "Devolución en Ventas";
inline constexpr const char* kNetOperatingIncome = "Total Ingresos Operacionales";
inline constexpr const char* kCostOfServices = "Costo de Servicios";
inline constexpr const char* kGrossResult = "Utilidad o Perdida Bruta en Operaciones";
inline constexpr const char* kOperatingExpenses = "Gastos Operacionales";
inline constexpr const char* kSalesExpenses = "Gastos Operacionales de Ventas";
inline constexpr const char* kOtherIncome = "Otros Ingresos";
inline constexpr const char* kOtherOutgoings = "Otros Egresos";
// The percentage here, like the one in kLegalReserve, is part of the caption and feeds no
// calculation.
inline constexpr const char* kIncomeTax = "De Renta y Complementarios 35%";
inline constexpr const char* kLegalReserve = "Reserva Obligatoria 10%";

}  // namespace talverin::income
