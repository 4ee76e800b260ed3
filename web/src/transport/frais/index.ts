// The travel-costs zone: its screen.
export { Frais } from './Frais';
