"""Formula notation and finite models for the logics of the proof sets, and the report every
set check prints (see README.md)."""
from .formula import (ParseError, parse, parse_argument, normal, show, readable, negate,
                      constants, features, substitute, remove_underscores, to_bytes_form)
from .models import (SearchLimit, Bounds, DEFAULT, SYSTEMS, Model, Structure, World, Goal, Evaluator,
                     satisfy, countermodel, valid, systems_valid, consistent, equivalent, entails,
                     truth_table_valid, domains)
from .proofs import (Proof, Line, Refutation, prove, read_output, check_verdict, check_refutation,
                     check_lines, refutation_model)
from .sources import read_source, set_sources, uses_proof_driver, proof_arguments
from .report import Report
